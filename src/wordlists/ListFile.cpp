/*
 * Turns word list bytes into the pages and the notice that opening a book needs. Open recognises
 * the kind, Read decodes and parses the bytes (kvtml through the supplied codec, the other kinds
 * through DelimitedList), Pages lays each leaf out as a word page then a meaning page, and Message
 * lists the odd rows grouped by reason.
 */
#include "wordlists/ListFile.h"

#include <optional>

#include "core/PageStore.h"
#include "platform/RunError.h"
#include "platform/UnicodeCodec.h"
#include "storage/BookFormat.h"
#include "wordlists/DelimitedList.h"
#include "wordlists/KvtmlCodec.h"

namespace {

// Past this many lines named, the message counts the rest.
constexpr size_t NamedLines = 10;

// The decimal digits are ASCII, so widening each byte gives the same text in UTF-16.
std::u16string Number(size_t value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// A mark decides the decoding; without one, text that is valid UTF-8 is taken as UTF-8 and
// codePage stays false. Only otherwise does BookFormat's decoding run, and codePage is set when
// its encoding is the code page.
std::u16string Decode(std::string_view bytes, AnsiCodec& codec, bool& codePage)
{
    const BookFormat format = BookFormat::FromMark(bytes);
    const std::string_view body = bytes.substr(format.MarkBytes().size());
    if (!format.Mark) {
        if (std::optional<std::u16string> utf8 = UnicodeCodec::DecodeUtf8Only(body)) return std::move(*utf8);
    }
    codePage = format.Encoding == BookFormat::TextEncoding::CodePage;
    return format.Decode(body, codec);
}

// Names the lines of the rows with one reason, joined by ideographic commas, adds the count of any
// past the first ten, then what. With twelve one-column rows, ten line numbers are named and two
// are counted. Empty when no row has that reason, so that Message leaves it out.
std::u16string LinesOf(const ListContent& content, OddRow::Reason why, std::u16string_view what)
{
    std::u16string text;
    size_t named = 0;
    size_t more = 0;
    for (const OddRow& row : content.Odd) {
        if (row.Why != why) continue;
        if (named == NamedLines) {
            ++more;
            continue;
        }
        if (named++ > 0) text += u"、";
        text += Number(row.Line) + u" 行目";
    }
    if (named == 0) return text;
    if (more > 0) text += u" ほか " + Number(more) + u" 行";
    text += what;
    return text;
}

}  // namespace

namespace ListFile {

ListContent Read(ListKind kind, std::string_view bytes, AnsiCodec& codec, const KvtmlCodec* kvtml)
{
    // Without a codec a .kvtml list gives no leaves and no odd rows.
    if (kind == ListKind::Kvtml) return kvtml ? kvtml->Read(bytes) : ListContent{};
    bool codePage = false;
    const std::u16string text = Decode(bytes, codec, codePage);
    ListContent content = DelimitedList::Read(text, kind);
    content.CodePage = codePage;
    return content;
}

// Each leaf makes two pages, so more than MaxPages / 2 leaves are refused before anything is
// built; the pages are then appended into one text with a span of start and length for each.
BookSource Pages(const ListContent& content)
{
    // More pages than a book holds are refused as such a book is.
    if (content.Leaves.size() > static_cast<size_t>(MaxPages) / 2) throw RunError(ErrorNumber::SubscriptOutOfRange);
    size_t units = 0;
    for (const ListLeaf& leaf : content.Leaves) units += leaf.Word.size() + leaf.Meaning.size();
    std::u16string text;
    // The total length of all words and meanings is reserved so the appends below do not
    // reallocate.
    text.reserve(units);
    std::vector<BookText::LineSpan> lines;
    lines.reserve(2 * content.Leaves.size());
    auto add = [&](const std::u16string& page) {
        lines.push_back({static_cast<uint32_t>(text.size()), static_cast<uint32_t>(page.size()), 1});
        text += page;
    };
    for (const ListLeaf& leaf : content.Leaves) {
        add(leaf.Word);
        add(leaf.Meaning);
    }
    BookFormat format;
    // A list read in the code page keeps BookFormat's defaults; any other becomes UTF-8 with LF
    // line ends.
    if (!content.CodePage) {
        format.Encoding = BookFormat::TextEncoding::Utf8;
        format.Ending = BookFormat::LineEnd::Lf;
    }
    return BookSource::FromLines(std::move(text), std::move(lines), format);
}

std::u16string Message(const ListContent& content)
{
    if (content.Odd.empty()) return {};
    std::u16string reasons;
    const std::pair<OddRow::Reason, std::u16string_view> parts[] = {
        {OddRow::Reason::OneColumn, u"は列が 1 つです"},
        {OddRow::Reason::OpenQuote, u"は引用符が閉じていません"},
        {OddRow::Reason::Unreadable, u"から先は読めません"}};
    for (const auto& [why, what] : parts) {
        const std::u16string lines = LinesOf(content, why, what);
        if (lines.empty()) continue;
        // Groups for different reasons are separated by an ideographic full stop.
        if (!reasons.empty()) reasons += u"。";
        reasons += lines;
    }
    // Odd rows are leaves too, so the count covers every row read, odd ones included.
    return Number(content.Leaves.size()) + u" 行を読み込みました（" + reasons + u"）";
}

std::optional<Opened> Open(std::u16string_view fileName, std::string_view bytes, AnsiCodec& codec,
                           const KvtmlCodec* kvtml)
{
    const ListKind kind = ListKinds::Recognise(fileName, bytes);
    if (kind == ListKind::None) return std::nullopt;
    // Pages can throw RunError for too many leaves; the message is built only after it returns.
    const ListContent content = Read(kind, bytes, codec, kvtml);
    return Opened{Pages(content), Message(content)};
}

}  // namespace ListFile
