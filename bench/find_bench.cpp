// Searching a full book of 32766 pages for a word that is on no page, beside
// the floor under it: std::u16string::find over the same pages' texts,
// already folded, held in a plain vector. Also the first search after every
// page changed (as after opening a book), a search for another word each
// time, and the memory a search keeps. Each for a book of short pages (a word
// and its reading) and one of long pages (300 characters, a dictionary made
// into a book).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>
#include <vector>

#include "core/Book.h"
#include "core/TextFolding.h"
#include "fakes/RecordingMessageBox.h"

namespace {

constexpr char16_t Nowhere[] = u"みつからない";
constexpr char16_t AlsoNowhere[] = u"ミアタラナイ";

std::u16string Number(int n)
{
    std::u16string digits;
    for (char c : std::to_string(n)) {
        digits.push_back(static_cast<char16_t>(c));
    }
    return digits;
}

// Pages as learners write them: a word, its reading or meaning, in kana of
// both widths, Latin of both widths, kanji.
std::u16string PageText(int page)
{
    static const char16_t* const patterns[][2] = {
        {u"単語 ", u" たんご"},     {u"apple ", u" りんご"},     {u"Ｓｔｕｄｙ ", u" 勉強する"},
        {u"ｶﾀｶﾅ ", u" カタカナ"}, {u"ありがとう ", u" Thank you"}, {u"～から～まで ", u""},
    };
    const auto& pattern = patterns[page % 6];
    return pattern[0] + Number(page) + pattern[1];
}

// A dictionary's entry: headword, reading in both kana, a Latin gloss and a
// definition in kanji and kana, 300 characters in all.
std::u16string LongPageText(int page)
{
    static const std::u16string entry =
        u"見出し語 みだしご ミダシゴ Headword: the word as listed. 辞書の項目の説明。例文「テストを受ける」。";
    std::u16string text = Number(page) + u" ";
    while (text.size() < 300) {
        text += entry;
    }
    text.resize(300);
    return text;
}

using PageMaker = std::u16string (*)(int);

// The benchmark's argument picks the book: 0 short pages, 1 long pages.
PageMaker PagesOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? PageText : LongPageText;
}

struct FullBook {
    explicit FullBook(PageMaker PageText)
    {
        book.Store.SetDefaults();
        book.Store.ClearBook();
        book.Store.PageCount = MaxPages;
        for (int page = 1; page <= MaxPages; ++page) {
            book.Store.PageText(page) = PageText(page);
        }
    }
    RecordingMessageBox messages;
    Book book{messages};
};

void SearchFullBookForAWordOnNoPage(benchmark::State& state)
{
    FullBook full(PagesOf(state));
    benchmark::DoNotOptimize(full.book.Search.Find(Nowhere, SearchDirection::Forward, 1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(full.book.Search.Find(Nowhere, SearchDirection::Forward, 1));
    }
    state.SetItemsProcessed(state.iterations() * MaxPages);
}
BENCHMARK(SearchFullBookForAWordOnNoPage)->ArgName("long")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void FloorPlainFindOverFoldedTexts(benchmark::State& state)
{
    std::vector<std::u16string> folded;
    folded.reserve(MaxPages);
    for (int page = 1; page <= MaxPages; ++page) {
        folded.push_back(TextFolding::Fold(PagesOf(state)(page)));
    }
    const std::u16string word = TextFolding::Fold(Nowhere);
    for (auto _ : state) {
        int found = 0;
        for (const std::u16string& text : folded) {
            if (text.find(word) != std::u16string::npos) {
                ++found;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * MaxPages);
}
BENCHMARK(FloorPlainFindOverFoldedTexts)->ArgName("long")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every page written since the last search, as after opening a book: a
// search that kept folded texts would fold each one again.
void FirstSearchAfterEveryPageChanged(benchmark::State& state)
{
    FullBook full(PagesOf(state));
    PageStore& store = full.book.Store;
    for (auto _ : state) {
        state.PauseTiming();
        for (int page = 1; page <= MaxPages; ++page) {
            store.PageText(page);  // handed out for writing
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(full.book.Search.Find(Nowhere, SearchDirection::Forward, 1));
    }
}
BENCHMARK(FirstSearchAfterEveryPageChanged)->ArgName("long")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Two words in turn: each search folds its word anew.
void SearchFullBookForAnotherWordEachTime(benchmark::State& state)
{
    FullBook full(PagesOf(state));
    bool other = false;
    for (auto _ : state) {
        other = !other;
        benchmark::DoNotOptimize(
            full.book.Search.Find(other ? AlsoNowhere : Nowhere, SearchDirection::Forward, 1));
    }
    state.SetItemsProcessed(state.iterations() * MaxPages);
}
BENCHMARK(SearchFullBookForAnotherWordEachTime)->ArgName("long")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The heap a search leaves behind (folded texts, or the word it looked for).
void FoldedTextsMemory(benchmark::State& state)
{
    FullBook full(PagesOf(state));
    const std::size_t before = mallinfo2().uordblks;
    full.book.Search.Find(Nowhere, SearchDirection::Forward, 1);
    const std::size_t heap = mallinfo2().uordblks - before;
    for (auto _ : state) {
        benchmark::DoNotOptimize(full.book.Store.PageCount);
    }
    state.counters["MiB"] = static_cast<double>(heap) / (1024.0 * 1024.0);
}
BENCHMARK(FoldedTextsMemory)->ArgName("long")->Arg(0)->Arg(1)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
