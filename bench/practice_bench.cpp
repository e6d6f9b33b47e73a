// Starting a review round over a full book of 32766 pages (16383 leaves):
// every leaf's key made from its two texts, looked up in the progress and
// the due ones shuffled; once with the progress in memory, once reading a
// progress file that holds every leaf, as the first F6 of a session does.
// Beside them the heap that the progress of every leaf and a round hold.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/PageStore.h"
#include "platform/NativeName.h"
#include "platform/PosixFileLayer.h"
#include "practice/PracticeClock.h"
#include "practice/PracticeSession.h"
#include "practice/ProgressFile.h"
#include "practice/Round.h"

namespace {

constexpr PracticeDay Today = 20000;

std::u16string Number(int n)
{
    std::u16string digits;
    for (char c : std::to_string(n)) {
        digits.push_back(static_cast<char16_t>(c));
    }
    return digits;
}

struct FullBook {
    FullBook()
    {
        store.SetDefaults();
        store.ClearBook();
        store.PageCount = MaxPages;
        for (int page = 1; page <= MaxPages; page += 2) {
            store.PageText(page) = u"単語 たんご " + Number(page);
            store.PageText(page + 1) = u"a word, its meaning " + Number(page);
        }
        // Every leaf practised once; every other one due today.
        int n = 0;
        for (const Leaf& leaf : Leaves::OfBook(store)) {
            progress.Set(PracticeSide::HideRight, leaf.Key, {2, Today + (n++ % 2)});
        }
    }
    PageStore store;
    Progress progress;
};

class FixedClock : public PracticeClock {
public:
    PracticeDay Today() const override { return ::Today; }
};

void StartRoundOfAFullBook(benchmark::State& state)
{
    FullBook full;
    size_t due = 0;
    for (auto _ : state) {
        const Round round =
            Round::Start(Leaves::OfBook(full.store), full.progress, PracticeSide::HideRight, Today, 1);
        due = static_cast<size_t>(round.Remaining());
        benchmark::DoNotOptimize(due);
    }
    state.counters["leaves_due"] = static_cast<double>(due);
}
BENCHMARK(StartRoundOfAFullBook)->Unit(benchmark::kMillisecond);

// The heap the progress of every leaf takes, and what a round of the due
// half takes beside it while it lasts.
void MemoryOfProgressAndRound(benchmark::State& state)
{
    FullBook full;
    for (auto _ : state) {
        const size_t start = mallinfo2().uordblks;
        Progress progress;
        for (const Leaf& leaf : Leaves::OfBook(full.store)) {
            progress.Set(PracticeSide::HideRight, leaf.Key, *full.progress.Find(PracticeSide::HideRight, leaf.Key));
        }
        const size_t withProgress = mallinfo2().uordblks;
        const Round round = Round::Start(Leaves::OfBook(full.store), progress, PracticeSide::HideRight, Today, 1);
        const size_t withRound = mallinfo2().uordblks;
        state.counters["progress_heap_bytes"] = static_cast<double>(withProgress - start);
        state.counters["round_heap_bytes"] = static_cast<double>(withRound - withProgress);
        state.counters["leaves"] = static_cast<double>(progress.Size());
        benchmark::DoNotOptimize(round.Remaining());
    }
}
BENCHMARK(MemoryOfProgressAndRound)->Iterations(1);


void StartRoundReadingTheProgressFile(benchmark::State& state)
{
    FullBook full;
    std::string folder = (std::filesystem::temp_directory_path() / "practice-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    ProgramFolders folders;
    folders.State = FromNativeName(folder);
    PosixFileLayer files;
    ProgressFile file(files, folders);
    const std::u16string book = u"/books/full.txt";
    file.Save(book, full.progress);
    FixedClock clock;
    PracticeSession session(full.store, file, clock);
    for (auto _ : state) {
        session.Start(book, PracticeSide::HideRight, 1);
        benchmark::DoNotOptimize(session.Current().Remaining());
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file.PathFor(book)));
    std::filesystem::remove_all(folder);
}
BENCHMARK(StartRoundReadingTheProgressFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
