// Times 1,000 page turns shown on the real page windows against 1,000 bare
// updates of two text boxes with the same texts, fonts and colours; the
// turns should cost at most 1.5 times the bare updates.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextEdit>

#include <vector>

#include "core/Book.h"
#include "fakes/RecordingMessageBox.h"
#include "storage/clsFileManage.h"
#include "windows/ColorValue.h"
#include "windows/FontFinder.h"
#include "windows/frmLeft.h"
#include "windows/frmRight.h"

namespace {

constexpr int Pages = 20;
constexpr int Turns = 1000;

// A book of 20 pages in three fonts and three colours, as a word book holds.
void FillBook(PageStore& store)
{
    const FontSpec fonts[] = {
        FixedForm({u"ＭＳ Ｐゴシック", 26, false, false, false, false, 0}),
        FixedForm({u"ＭＳ 明朝", 20, true, false, false, false, 0x000000C0}),
        FixedForm({u"HG丸ｺﾞｼｯｸM-PRO", 24, false, true, true, false, 0x00800000}),
    };
    const int32_t colors[] = {0x00FFFFFF, 0x00E0FFFF, 0x00FFE0E0};
    const char16_t* texts[] = {u"りんご", u"apple", u"林檎（りんご）は果物", u"to learn 学ぶ"};
    store.PageCount = Pages;
    for (int page = 1; page <= Pages; ++page) {
        store.PageText(page) = texts[page % 4];
        store.PageFont(page) = fonts[page % 3];
        store.PageColor(page) = colors[page % 3];
    }
}

void NextTurn(Book& book)
{
    const uint8_t code = book.Store.CurrentPage == Pages - 1 ? TurnCode::First : TurnCode::Next;
    book.Display.TurnPage(code);
}

void PageTurnsOnTheWindows(benchmark::State& state)
{
    RecordingMessageBox messages;
    Book book(messages);
    book.Store.SetDefaults();
    book.Store.ClearBook();
    clsFileManage bookFile(u"/bench");
    frmRight right(book);
    frmLeft left(book, right, bookFile);
    left.Initialise();
    FillBook(book.Store);
    left.show();
    left.opbSplash_MouseDown(1, 0, 0, 0);
    for (auto _ : state) {
        for (int turn = 0; turn < Turns; ++turn) {
            NextTurn(book);
        }
    }
}
BENCHMARK(PageTurnsOnTheWindows)->Unit(benchmark::kMillisecond);

struct BarePage {
    QString text;
    QFont font;
    QPalette palette;
};

void BareTextBoxUpdates(benchmark::State& state)
{
    RecordingMessageBox messages;
    Book book(messages);
    book.Store.SetDefaults();
    FillBook(book.Store);
    const FontFinder fonts;
    std::vector<BarePage> pages(Pages + 1);
    for (int page = 1; page <= Pages; ++page) {
        const FontSpec& spec = book.Store.PageFont(page);
        BarePage& bare = pages[page];
        bare.text = QString::fromStdU16String(book.Store.PageText(page));
        bare.font.setFamilies(fonts.WithFallbacks(fonts.Family(FontFinder::Trimmed(spec.Name))));
        bare.font.setPointSize(spec.Size);
        bare.font.setBold(spec.Bold);
        bare.font.setItalic(spec.Italic);
        bare.font.setUnderline(spec.Underline);
        bare.palette.setColor(QPalette::Text, *ColorValue::ToQColor(spec.Color));
        bare.palette.setColor(QPalette::Base, *ColorValue::ToQColor(book.Store.PageColor(page)));
    }
    QTextEdit boxes[2];
    for (QTextEdit& box : boxes) {
        box.resize(149, 37);
        box.show();
    }
    int current = 1;
    for (auto _ : state) {
        for (int turn = 0; turn < Turns; ++turn) {
            current = current == Pages - 1 ? 1 : current + 1;
            for (int side = 0; side < 2; ++side) {
                const BarePage& page = pages[current + side];
                boxes[side].setPlainText(page.text);
                boxes[side].setFont(page.font);
                boxes[side].setPalette(page.palette);
            }
        }
    }
}
BENCHMARK(BareTextBoxUpdates)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
