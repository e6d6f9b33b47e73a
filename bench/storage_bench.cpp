// Times opening and saving a full book of Japanese text with its style file,
// next to the bare conversion of the same bytes by iconv and a bare write
// with sync, so that the commands' own cost shows as a ratio.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iconv.h>
#include <malloc.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "core/Book.h"
#include "fakes/FakeCommonDialog.h"
#include "fakes/RecordingCover.h"
#include "fakes/RecordingMessageBox.h"
#include "fakes/RecordingPageView.h"
#include "platform/AnsiCodec.h"
#include "platform/NativeName.h"
#include "platform/PosixFileLayer.h"
#include "platform/UnicodeCodec.h"
#include "storage/BookCommands.h"
#include "storage/BookSource.h"
#include "storage/BookText.h"
#include "storage/clsFileManage.h"
#include "wordlists/ListFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int WarmMmapThreshold = 64 * 1024 * 1024;
constexpr int WarmTrimThreshold = 128 * 1024 * 1024;

std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::string& bytes);

// The books: short pages in the code page, the same in UTF-8 as a Linux
// editor writes them (no mark, LF), and long pages (300 characters each, a
// dictionary made into a book, 14 MB) in the code page.
enum BookKind { ShortPages = 0, ShortPagesUtf8 = 1, LongPages = 2 };

std::u16string LongPageText(int page)
{
    static const std::u16string entry =
        u"見出し語 みだしご ミダシゴ Headword: the word as listed. 辞書の項目の説明。例文「テストを受ける」。";
    std::u16string text = u"項目" + FromAnsi(std::to_string(page)) + u" ";
    while (text.size() < 300) text += entry;
    text.resize(300);
    return text;
}

// A full book saved once into a fresh folder, with its style file.
struct SavedBook {
    explicit SavedBook(int kind = ShortPages)
    {
        const bool utf8 = kind == ShortPagesUtf8;
        std::string pattern = (fs::temp_directory_path() / "storage-bench-XXXXXX").string();
        // The folder is removed whole at the end: it must be one made here.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        folder = pattern;
        book.Store.SetDefaults();
        book.Store.ClearBook();
        book.Display.AttachViews(left, right);
        const std::u16string words[] = {u"単語帳の頁", u"りんご・林檎", u"ｶﾀｶﾅ半角", u"勉強する", u"駅まで歩く"};
        book.Store.PageCount = MaxPages;
        for (int page = 1; page <= MaxPages; ++page) {
            book.Store.PageText(page) =
                kind == LongPages ? LongPageText(page) : words[page % 5] + words[(page / 5) % 5];
            FontSpec font = book.Store.PageFont(page);
            font.Size = static_cast<int16_t>(10 + page % 30);
            book.Store.SetPageFont(page, font);
            book.Store.SetPageColor(page, page * 97);
        }
        bookFile.SetFileName(FromNativeName(folder + "/book.txt"));
        commands.SaveBook(false);
        if (utf8) {
            std::u16string text = FromAnsi(ReadAll(folder + "/book.txt"));
            std::erase(text, u'\r');
            WriteAll(folder + "/book.txt", UnicodeCodec::EncodeUtf8(text));
        }
        textBytes = fs::file_size(folder + "/book.txt");
    }
    ~SavedBook() { fs::remove_all(folder); }

    std::string folder;
    RecordingMessageBox messages;
    Book book{messages};
    RecordingPageView left, right;
    clsFileManage bookFile{u"/tmp"};
    FakeCommonDialog dialog;
    RecordingCover cover;
    PosixFileLayer files;
    BookCommands commands{book, bookFile, dialog, messages, cover, u"/tmp", files};
    uintmax_t textBytes = 0;
};

std::string ReadAll(const std::string& path)
{
    std::string bytes(fs::file_size(path), '\0');
    int fd = ::open(path.c_str(), O_RDONLY);
    ssize_t n = ::read(fd, bytes.data(), bytes.size());
    ::close(fd);
    bytes.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return bytes;
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::close(fd);
}

void OpenBook(benchmark::State& state)
{
    SavedBook saved(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        saved.book.Store.ClearBook();
        saved.commands.OpenWithoutDialog = true;
        saved.commands.OpenBook();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(saved.textBytes));
}

// The open as the program meets it: every page's text and every large buffer
// given back, and the heap's free memory returned to the kernel, before each
// run, so that the open pays for its allocations and page faults afresh.
void OpenBookCold(benchmark::State& state)
{
    SavedBook saved(static_cast<int>(state.range(0)));
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing the book gives its pages' texts back.
        saved.book.Store.ClearBook();
        malloc_trim(0);
        state.ResumeTiming();
        saved.commands.OpenWithoutDialog = true;
        saved.commands.OpenBook();
    }
    mallopt(M_MMAP_THRESHOLD, WarmMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, WarmTrimThreshold);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(saved.textBytes));
}

void SaveBook(benchmark::State& state)
{
    SavedBook saved;
    for (auto _ : state) {
        saved.commands.SaveBook(false);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(saved.textBytes));
}

// iconv over the book's bytes from the code page (or UTF-8) to UTF-16,
// nothing else.
void BareDecode(benchmark::State& state)
{
    const bool utf8 = state.range(0) == ShortPagesUtf8;
    SavedBook saved(static_cast<int>(state.range(0)));
    const std::string bytes = ReadAll(saved.folder + "/book.txt");
    std::u16string out(bytes.size(), u'\0');
    iconv_t cd = iconv_open("UTF-16LE", utf8 ? "UTF-8" : AnsiCodec::CodePage);
    for (auto _ : state) {
        char* in = const_cast<char*>(bytes.data());
        size_t inLeft = bytes.size();
        char* dst = reinterpret_cast<char*>(out.data());
        size_t dstLeft = out.size() * 2;
        iconv(cd, &in, &inLeft, &dst, &dstLeft);
        benchmark::DoNotOptimize(dst);
    }
    iconv_close(cd);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

// iconv of the book's text from UTF-16 to the code page, nothing else.
void BareEncode(benchmark::State& state)
{
    SavedBook saved;
    const std::string bytes = ReadAll(saved.folder + "/book.txt");
    const std::u16string text = FromAnsi(bytes);
    std::string out(bytes.size() + 16, '\0');
    iconv_t cd = iconv_open(AnsiCodec::CodePage, "UTF-16LE");
    for (auto _ : state) {
        char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
        size_t inLeft = text.size() * 2;
        char* dst = out.data();
        size_t dstLeft = out.size();
        iconv(cd, &in, &inLeft, &dst, &dstLeft);
        benchmark::DoNotOptimize(dst);
    }
    iconv_close(cd);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

// The text file's and the style file's bytes written and synced in place.
void BareWriteSync(benchmark::State& state)
{
    SavedBook saved;
    const std::string text = ReadAll(saved.folder + "/book.txt");
    const std::string styles = ReadAll(saved.folder + "/book.kdt");
    const std::string target = saved.folder + "/bare.bin";
    for (auto _ : state) {
        for (const std::string* bytes : {&text, &styles}) {
            int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            benchmark::DoNotOptimize(::write(fd, bytes->data(), bytes->size()));
            ::fsync(fd);
            ::close(fd);
        }
    }
}

// A word list as a spreadsheet or a flash-card program writes it: UTF-8,
// LF, a word and its meaning a row.
std::string WordListBytes(int rows)
{
    const std::u16string words[] = {u"単語帳", u"りんご", u"Straße", u"사과", u"勉強する"};
    std::u16string text;
    for (int row = 0; row < rows; ++row) {
        const std::string number = std::to_string(row);
        text += words[row % 5] + std::u16string(number.begin(), number.end()) + u"\t" + words[(row / 5) % 5] +
                u"・meaning of the word\n";
    }
    return UnicodeCodec::EncodeUtf8(text);
}

// 30,000 rows read as leaves (arg 0), next to the same bytes read as the
// lines of a book and decoded into its pages (arg 1). A book holds 32766
// pages, so such a list is refused when it becomes pages: this is the
// reading that comes first.
void ReadWordList(benchmark::State& state)
{
    const std::string bytes = WordListBytes(30000);
    AnsiCodec codec;
    PageStore store;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            benchmark::DoNotOptimize(ListFile::Read(ListKind::Tsv, bytes, codec, nullptr));
        } else {
            BookSource source = BookSource::Read(bytes);
            BookText::ReadPages(store, source);
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

// The whole open through the file commands of the most rows a book holds
// as leaves (16383), as words.tsv (arg 0) and as book.txt (arg 1) of the
// same bytes.
void OpenWordList(benchmark::State& state)
{
    SavedBook saved;
    const std::string bytes = WordListBytes(16383);
    const std::string name = saved.folder + (state.range(0) == 0 ? "/words.tsv" : "/same.txt");
    WriteAll(name, bytes);
    for (auto _ : state) {
        saved.book.Store.ClearBook();
        saved.commands.OpenFile(FromNativeName(name));
    }
    if (saved.book.Store.PageCount < 16383) state.SkipWithError("the list did not open");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

}  // namespace

BENCHMARK(ReadWordList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWordList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Each open next to its bare conversion; the argument is the BookKind.
BENCHMARK(OpenBook)->Arg(ShortPages)->Arg(ShortPagesUtf8)->Arg(LongPages)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenBookCold)->Arg(ShortPages)->Arg(LongPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BareDecode)->Arg(ShortPages)->Arg(ShortPagesUtf8)->Arg(LongPages)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BareEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(BareWriteSync)->Unit(benchmark::kMillisecond);

// The bare conversions reuse their buffers from one run to the next; so that
// the open and the save are measured on the same footing, the large buffers
// they allocate are kept by the allocator instead of going back to the kernel
// and faulting in afresh at every run (all but the cold open).
int main(int argc, char** argv)
{
    mallopt(M_MMAP_THRESHOLD, WarmMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, WarmTrimThreshold);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
