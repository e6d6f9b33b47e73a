#include "wordlists/ListFile.h"

#include <bit>
#include <optional>

#include "platform/UnicodeCodec.h"
#include "storage/BookFormat.h"
#include "wordlists/DelimitedList.h"
#include "wordlists/KvtmlCodec.h"

namespace {

// Past this many lines named, the message counts the rest.
constexpr size_t NamedLines = 10;

std::u16string Number(size_t value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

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

// Units in the order of the mark: on a little-endian machine they are
// copied as they lie in memory.
void AppendLine(std::string& bytes, std::u16string_view text)
{
    if constexpr (std::endian::native == std::endian::little) {
        bytes.append(reinterpret_cast<const char*>(text.data()), 2 * text.size());
    } else {
        for (char16_t unit : text) {
            bytes += static_cast<char>(unit & 0xFF);
            bytes += static_cast<char>(unit >> 8);
        }
    }
    bytes.append("\r\0\n\0", 4);
}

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
    if (kind == ListKind::Kvtml) return kvtml ? kvtml->Read(bytes) : ListContent{};
    bool codePage = false;
    const std::u16string text = Decode(bytes, codec, codePage);
    ListContent content = DelimitedList::Read(text, kind);
    content.CodePage = codePage;
    return content;
}

BookSource Pages(const ListContent& content, AnsiCodec& codec)
{
    // The pages go through the reading of a book, as UTF-16 with its mark,
    // which no page text can disturb: a page holds no line break.
    std::string bytes = "\xFF\xFE";
    size_t units = 2;
    for (const ListLeaf& leaf : content.Leaves) units += leaf.Word.size() + leaf.Meaning.size() + 4;
    bytes.reserve(2 * units);
    for (const ListLeaf& leaf : content.Leaves) {
        AppendLine(bytes, leaf.Word);
        AppendLine(bytes, leaf.Meaning);
    }
    BookSource source = BookSource::Read(std::move(bytes), codec);
    source.Format = BookFormat{};
    if (!content.CodePage) {
        source.Format.Encoding = BookFormat::TextEncoding::Utf8;
        source.Format.Ending = BookFormat::LineEnd::Lf;
    }
    return source;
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
        if (!reasons.empty()) reasons += u"。";
        reasons += lines;
    }
    return Number(content.Leaves.size()) + u" 行を読み込みました（" + reasons + u"）";
}

std::optional<Opened> Open(std::u16string_view fileName, std::string_view bytes, AnsiCodec& codec,
                           const KvtmlCodec* kvtml)
{
    const ListKind kind = ListKinds::Recognise(fileName, bytes);
    if (kind == ListKind::None) return std::nullopt;
    const ListContent content = Read(kind, bytes, codec, kvtml);
    return Opened{Pages(content, codec), Message(content)};
}

}  // namespace ListFile
