// Times 1,000 page turns shown on the real page windows against 1,000 bare
// updates of two text boxes with the same texts, fonts and colours; the
// turns should cost at most 1.5 times the bare updates. Each runs on a book
// of short words (/0) and on one of dictionary meanings far longer than a
// page's line (/1), which the pages draw smaller to show whole.
#include <benchmark/benchmark.h>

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

// Twenty pages. The turns in both benchmarks wrap when the left page reaches 19 (Pages - 1), which
// is the last spread, 19 and 20.
constexpr int Pages = 20;
// Turns per benchmark iteration. The timed loops do nothing else, so one iteration's time is the
// cost of 1,000 turns.
constexpr int Turns = 1000;

// Each of the two text sets must hold exactly four entries, because FillBook picks texts by page %
// 4.
const char16_t* const ShortTexts[] = {u"りんご", u"apple", u"林檎（りんご）は果物", u"to learn 学ぶ"};
const char16_t* const LongTexts[] = {
    u"to take something for granted",
    u"(n) (1) street; road; (2) way; passage; (3) traffic; flow; (4) (uk) comprehension",
    u"(v5r,vi) (1) to pass through; to go through; to pass; to be admitted; to be accepted; "
    u"(2) to be understood; to make sense; (3) to be well known; to be popular",
    u"(v1,vt) (1) to receive; to get; (v1,vt) (2) to catch (e.g. a ball); (v1,vt) (3) to "
    u"be struck by (wind, waves, sunlight, etc.); (v1,vt) (4) to sustain (damage); to "
    u"incur (a loss); to suffer (an injury); to feel (influence); (v1,vt) (5) to undergo "
    u"(e.g. surgery); to take (a test); to accept (a challenge); (v1,vt) (6) to be given "
    u"(e.g. life, talent); (v1,vi) (7) (col) (uk) to find funny; to find humorous; to be "
    u"amused (by); (v1,vt) (8) to follow; to succeed; to be descended from; (v1,vt) (9) to "
    u"face (south, etc.); (v1,vt) (10) (ling) to be modified by; (v1,vt) (11) to obtain (a "
    u"pawned item, etc.) by paying a fee; (v1,vi) (12) (uk) to be well-received; to become "
    u"popular; to go down well",
};

// A book of 20 pages in three fonts and three colours, as a word book holds.
void FillBook(PageStore& store, bool longTexts = false)
{
    // Fonts and colours are both picked by page % 3, so they cycle together. For example, page 4
    // gets fonts[1] and colors[1].
    const FontSpec fonts[] = {
        FixedForm({u"ＭＳ Ｐゴシック", 26, false, false, false, false, 0}),
        FixedForm({u"ＭＳ 明朝", 20, true, false, false, false, 0x000000C0}),
        FixedForm({u"HG丸ｺﾞｼｯｸM-PRO", 24, false, true, true, false, 0x00800000}),
    };
    const int32_t colors[] = {0x00FFFFFF, 0x00E0FFFF, 0x00FFE0E0};
    const char16_t* const* texts = longTexts ? LongTexts : ShortTexts;
    store.PageCount = Pages;
    for (int page = 1; page <= Pages; ++page) {
        // Page 1 gets texts[1] and page 4 gets texts[0], so each text recurs every four pages.
        store.PageText(page) = texts[page % 4];
        store.SetPageFont(page, fonts[page % 3]);
        store.SetPageColor(page, colors[page % 3]);
    }
}

void NextTurn(Book& book)
{
    // Turning to the first spread at page 19 restarts the cycle rather than turning past page 20.
    // BareTextBoxUpdates wraps its own counter at the same page.
    const uint8_t code = book.Store.CurrentPage == Pages - 1 ? TurnCode::First : TurnCode::Next;
    book.Display.TurnPage(code);
}

// The book is built in the same order the program uses. Defaults and an empty store come first.
// The windows are initialised next, and only then is the book filled. Only the turns themselves
// are timed.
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
    // The book is filled after Initialise. The program does this because the windows' first use
    // gives pages in the store the settings' default colour, so the colours set here are kept.
    FillBook(book.Store, state.range(0) != 0);
    left.show();
    // Opens the cover onto the two pages, in the same way the program's open-cover key does. After
    // this, turns show pages.
    left.opbSplash_MouseDown(1, 0, 0, 0);
    for (auto _ : state) {
        for (int turn = 0; turn < Turns; ++turn) {
            NextTurn(book);
        }
    }
}
BENCHMARK(PageTurnsOnTheWindows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A page's Qt values are built once, before timing. This way the bare loop pays only for handing
// them to the boxes.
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
    FillBook(book.Store, state.range(0) != 0);
    const FontFinder fonts;
    // There are Pages + 1 slots so page numbers can be used as indices directly. Slot 0 stays
    // unused.
    std::vector<BarePage> pages(Pages + 1);
    for (int page = 1; page <= Pages; ++page) {
        const FontSpec& spec = book.Store.PageFont(page);
        BarePage& bare = pages[page];
        bare.text = QStringView(book.Store.PageText(page).View()).toString();
        // Families are resolved through the same font finder the pages use, so both benchmarks ask
        // for the same fonts.
        bare.font.setFamilies(fonts.WithFallbacks(fonts.Family(FontFinder::Trimmed(spec.Name))));
        bare.font.setPointSize(spec.Size);
        bare.font.setBold(spec.Bold);
        bare.font.setItalic(spec.Italic);
        bare.font.setUnderline(spec.Underline);
        bare.palette.setColor(QPalette::Text, *ColorValue::ToQColor(spec.Color));
        bare.palette.setColor(QPalette::Base, *ColorValue::ToQColor(book.Store.PageColor(page)));
    }
    // Two shown boxes stand for the left and right pages.
    QTextEdit boxes[2];
    for (QTextEdit& box : boxes) {
        box.resize(149, 37);
        box.show();
    }
    int current = 1;
    for (auto _ : state) {
        for (int turn = 0; turn < Turns; ++turn) {
            // current runs from 1 to 19 and then back to 1, so current + side never exceeds 20.
            // For example, current 19 fills the boxes with pages 19 and 20, and the next turn
            // fills them with pages 1 and 2.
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
BENCHMARK(BareTextBoxUpdates)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
