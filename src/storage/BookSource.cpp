#include "storage/BookSource.h"

#include <algorithm>

#include "platform/UnicodeCodec.h"

namespace {

BookFormat::LineEnd EndingOf(std::u16string_view text, const BookText::LineSpan& first)
{
    if (first.EndLength == 2) return BookFormat::LineEnd::CrLf;
    return text[first.Start + first.Length] == u'\n' ? BookFormat::LineEnd::Lf : BookFormat::LineEnd::Cr;
}

bool IsWide(const BookFormat& format)
{
    return format.Encoding == BookFormat::TextEncoding::Utf16LE
           || format.Encoding == BookFormat::TextEncoding::Utf16BE;
}

bool IsAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// The first encoding that fits: a UTF-8 or UTF-16 mark; else valid UTF-8
// holding at least one multi-byte sequence; else the code page, which pure
// ASCII also is.
BookSource BookSource::Read(std::string bytes, AnsiCodec& codec)
{
    BookSource source;
    source.Format = BookFormat::FromMark(bytes);
    source.markLength_ = source.Format.MarkBytes().size();
    const std::string_view body = std::string_view(bytes).substr(source.markLength_);
    std::optional<std::u16string> utf8;
    if (!source.Format.Mark) utf8 = UnicodeCodec::DecodeUtf8Only(body);
    if (utf8) {
        source.Format.Encoding = BookFormat::TextEncoding::Utf8;
        source.text_ = std::move(*utf8);
    } else {
        source.text_ = source.Format.Decode(body, codec);
    }
    source.lines_ = BookText::FindLines(source.text_);
    if (!source.lines_.empty() && source.lines_.front().EndLength != 0)
        source.Format.Ending = EndingOf(source.text_, source.lines_.front());
    // Pure ASCII with LF line ends was written by a Linux tool, which reads
    // UTF-8: text beyond ASCII is saved so, without a mark and unasked.
    // Written by Windows tools, with CR LF, it stays the code page.
    if (source.Format.Encoding == BookFormat::TextEncoding::CodePage
        && source.Format.Ending == BookFormat::LineEnd::Lf && IsAscii(body))
        source.Format.Encoding = BookFormat::TextEncoding::Utf8;
    source.read_ = source.Format;
    source.bytes_ = std::move(bytes);
    return source;
}

std::u16string_view BookSource::Line(size_t index) const
{
    const BookText::LineSpan& span = lines_[index];
    return std::u16string_view(text_).substr(span.Start, span.Length);
}

bool BookSource::KeepsBytesFor(const BookFormat& format) const
{
    if (format.Encoding != read_.Encoding || lines_.empty()) return false;
    if (IsWide(read_)) return true;
    // Opening does not need them, so the lines of the bytes are found at the
    // first save. A line end is one unit in every encoding, and no other byte
    // sequence decodes to one, so they match the lines of the text; if they
    // ever did not, the lines are encoded afresh instead.
    if (byteLines_.empty()) byteLines_ = BookText::FindLines(std::string_view(bytes_).substr(markLength_));
    return byteLines_.size() == lines_.size();
}

std::string_view BookSource::LineBytes(size_t index) const
{
    const std::string_view all(bytes_);
    if (IsWide(read_)) {
        const BookText::LineSpan& span = lines_[index];
        const size_t start = markLength_ + 2 * span.Start;
        // A last odd byte is the last line's, read as one character.
        return all.substr(start, std::min(2 * span.Length, all.size() - start));
    }
    return all.substr(markLength_ + byteLines_[index].Start, byteLines_[index].Length);
}
