// Keystroke to pixels on a full book of 32766 pages, with and without the
// recovery copy: a letter typed into the open left page and painted, then
// taken back with Backspace and painted again. With the copy, its timer is
// taken to fire just before every keystroke, the worst a keystroke can meet:
// the copy's bytes are made on the program's thread first, and its writer
// thread writes while the key is handled. The timer fires at most once a
// second, so the writes are let finish between two turns (untimed) instead
// of piling up as they never could.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextEdit>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Program.h"
#include "platform/NativeName.h"
#include "windows/PageTextBox.h"

namespace {

void FillFullBook(PageStore& store)
{
    const char16_t* texts[] = {u"りんご", u"apple", u"林檎（りんご）は果物です", u"to learn 学ぶ",
                               u"사과", u"café crème", u"🍎 fruit", u"the quick brown fox jumps over"};
    const int32_t colors[] = {0x00FFFFFF, 0x00E0FFFF, 0x00FFE0E0};
    store.PageCount = MaxPages;
    for (int page = 1; page <= MaxPages; ++page) {
        store.PageText(page) = texts[page % 8];
        store.SetPageColor(page, colors[page % 3]);
    }
}

class OpenFullBook {
public:
    OpenFullBook()
    {
        folder_ = (std::filesystem::temp_directory_path() / "cardtsuzuri-bench-XXXXXX").string();
        if (::mkdtemp(folder_.data()) == nullptr) std::abort();
        std::filesystem::create_directory(std::filesystem::path(folder_) / "Data");
        const std::u16string folder = FromNativeName(folder_);
        program = std::make_unique<Program>(
            Program::Options{ProgramFolders{folder, folder, true, folder + u"/State"}, {}, {}});
        program->Main(u"");
        FillFullBook(program->TheBook().Store);
        program->Left().opbSplash_MouseDown(1, 0, 0, 0);
        program->TheBook().Display.ShowPages();
        QApplication::processEvents();
    }
    ~OpenFullBook()
    {
        program.reset();
        std::filesystem::remove_all(folder_);
    }

    void Key(int key, const QString& text)
    {
        QWidget* box = program->Left().txtMain;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box, &release);
        // Whatever the key left to do, then the page's pixels.
        QApplication::processEvents();
        program->Left().repaint();
    }

    std::unique_ptr<Program> program;

private:
    std::string folder_;
};

void KeystrokeToPixels(benchmark::State& state)
{
    const bool withCopy = state.range(0) != 0;
    OpenFullBook book;
    for (auto _ : state) {
        if (withCopy) book.program->KeepRecoveryCopy();
        book.Key(Qt::Key_A, QStringLiteral("a"));
        if (withCopy) {
            state.PauseTiming();
            book.program->Recovery().Flush();
            state.ResumeTiming();
            book.program->KeepRecoveryCopy();
        }
        book.Key(Qt::Key_Backspace, QString());
        if (withCopy) {
            state.PauseTiming();
            book.program->Recovery().Flush();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.SetLabel(withCopy ? "with the copy before every key" : "without the copy");
}
BENCHMARK(KeystrokeToPixels)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
