// Times the page store's whole-table walks and a full ShowPages, and reports
// the memory the 32766 slots take.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include "core/Book.h"
#include "fakes/RecordingMessageBox.h"
#include "fakes/RecordingPageView.h"

namespace {

// An empty book in its default look with two recording views attached as its left and right pages,
// so that ShowPages has views to draw into; messages is declared before book, so it is built
// before Book takes it.
struct ShownBook {
    ShownBook()
    {
        book.Store.SetDefaults();
        book.Store.ClearBook();
        book.Display.AttachViews(left, right);
    }
    RecordingMessageBox messages;
    Book book{messages};
    RecordingPageView left, right;
};

void ClearBook(benchmark::State& state)
{
    ShownBook shown;
    for (auto _ : state) {
        shown.book.Store.ClearBook();
    }
}
BENCHMARK(ClearBook)->Unit(benchmark::kMicrosecond);

void InsertPageInAFullBook(benchmark::State& state)
{
    ShownBook shown;
    shown.book.Store.PageCount = MaxPages;
    shown.messages.Answers.clear();
    for (auto _ : state) {
        shown.messages.Answers.push_back(MessageBox::Yes);
        shown.book.Editor.InsertPage(1);
    }
}
BENCHMARK(InsertPageInAFullBook)->Unit(benchmark::kMicrosecond);

void ShowPages(benchmark::State& state)
{
    ShownBook shown;
    shown.book.Store.PageText(1) = u"りんご";
    shown.book.Store.PageText(2) = u"apple";
    for (auto _ : state) {
        shown.book.Display.ShowPages();
    }
}
BENCHMARK(ShowPages);

void PageStoreMemory(benchmark::State& state)
{
    // The mallinfo2 uordblks count is the bytes in use on the malloc heap, so the difference after
    // touching every slot is what the store allocated, and sizeof(PageStore) adds the object
    // itself.
    const std::size_t before = mallinfo2().uordblks;
    auto* store = new PageStore;
    store->SetDefaults();
    store->ClearBook();
    // A full book uses every slot; an empty one has made none yet.
    for (int page = 1; page <= MaxPages; ++page) {
        benchmark::DoNotOptimize(store->PageColor(page));
    }
    const std::size_t heap = mallinfo2().uordblks - before + sizeof(PageStore);
    // The figure is taken once, before this loop, which only satisfies the framework;
    // Iterations(1) below keeps it to one pass.
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->PageCount);
    }
    // Bytes become MiB by dividing by 1048576, so 3145728 bytes reads as 3.0.
    state.counters["MiB"] = static_cast<double>(heap) / (1024.0 * 1024.0);
    delete store;
}
BENCHMARK(PageStoreMemory)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
