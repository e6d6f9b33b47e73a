// The recovery copy of a full book of 32766 pages: making its bytes from the
// store (the part that runs on the program's thread), and the whole copy as
// its writer does it (header, bytes, written into a file of its own, then put
// in place). The whole copy must take at most 20 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Book.h"
#include "fakes/RecordingMessageBox.h"
#include "platform/NativeName.h"
#include "recovery/RecoveryCopy.h"
#include "recovery/RecoveryFolder.h"

namespace {

// Words and phrases of a learner's book in every script, the page fonts and
// colours varied as a book made over years is.
void FillFullBook(PageStore& store)
{
    const char16_t* texts[] = {u"りんご", u"apple", u"林檎（りんご）は果物です", u"to learn 学ぶ",
                               u"사과", u"café crème", u"🍎 fruit", u"the quick brown fox jumps over"};
    const int32_t colors[] = {0x00FFFFFF, 0x00E0FFFF, 0x00FFE0E0};
    store.SetDefaults();
    store.ClearBook();
    store.PageCount = MaxPages;
    FontSpec big = store.DefaultFont;
    big.Size = 20;
    for (int page = 1; page <= MaxPages; ++page) {
        store.PageText(page) = texts[page % 8];
        store.SetPageColor(page, colors[page % 3]);
        if (page % 5 == 0) store.SetPageFont(page, big);
    }
}

struct FullBook {
    FullBook() { FillFullBook(book.Store); }
    RecordingMessageBox messages;
    Book book{messages};
};

void CopyBytesOfAFullBook(benchmark::State& state)
{
    FullBook full;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RecoveryCopy::Body(full.book.Store));
    }
}
BENCHMARK(CopyBytesOfAFullBook)->Unit(benchmark::kMillisecond);

void WholeCopyOfAFullBook(benchmark::State& state)
{
    FullBook full;
    // The state folder where the user's own copies go, or the temporary folder.
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    std::string base = stateHome != nullptr && *stateHome == '/' ? stateHome : std::filesystem::temp_directory_path().string();
    std::string folder = (std::filesystem::path(base) / "cardtsuzuri-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no folder to write into");
        return;
    }
    RecoveryFolder copies(ProgramFolders{u"", u"", false, FromNativeName(folder)});
    const std::u16string bookName = FromNativeName(folder + "/words.txt");
    const std::string path = copies.CopyPath(bookName);
    for (auto _ : state) {
        const std::string body = RecoveryCopy::Body(full.book.Store);
        const std::string head = RecoveryCopy::Header(bookName, 0, RecoveryFolder::Stamp(bookName));
        if (!copies.Write(path, head, body)) state.SkipWithError("the copy was not written");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove_all(folder);
}
BENCHMARK(WholeCopyOfAFullBook)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
