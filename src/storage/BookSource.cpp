#include "storage/BookSource.h"

#include <algorithm>
#include <optional>

#include "platform/UnicodeCodec.h"
#include "storage/HalfWidthKana.h"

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

// UTF-16 without a mark, as some Windows tools write it: text files in a
// code page or UTF-8 hold no zero bytes, while UTF-16 holds one in most
// units of Latin text, on the side of its byte order. The decoding must be
// valid too: no surrogate stands alone.
std::optional<BookFormat::TextEncoding> Utf16WithoutMark(std::string_view bytes)
{
    size_t zeros[2] = {0, 0};
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0') ++zeros[i % 2];
    if (zeros[0] == zeros[1]) return std::nullopt;
    const bool bigEndian = zeros[0] > zeros[1];
    bool high = false;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        const unsigned unit = bigEndian ? (a << 8 | b) : (b << 8 | a);
        const bool isHigh = unit >= 0xD800 && unit <= 0xDBFF;
        const bool isLow = unit >= 0xDC00 && unit <= 0xDFFF;
        if (isLow != high) return std::nullopt;
        high = isHigh;
    }
    if (high) return std::nullopt;
    return bigEndian ? BookFormat::TextEncoding::Utf16BE : BookFormat::TextEncoding::Utf16LE;
}

}  // namespace

// The first encoding that fits: a UTF-8 or UTF-16 mark; else UTF-16 by its
// zero bytes; else valid UTF-8
// holding at least one multi-byte sequence, unless it is likelier Shift-JIS
// half-width katakana; else the code page, which pure ASCII also is.
BookSource BookSource::Read(std::string bytes, AnsiCodec& codec)
{
    BookSource source;
    source.Format = BookFormat::FromMark(bytes);
    source.markLength_ = source.Format.MarkBytes().size();
    const std::string_view body = std::string_view(bytes).substr(source.markLength_);
    std::optional<std::u16string> utf8;
    if (!source.Format.Mark) {
        if (std::optional<BookFormat::TextEncoding> wide = Utf16WithoutMark(body))
            source.Format.Encoding = *wide;
        else
            utf8 = UnicodeCodec::DecodeUtf8Only(body);
        if (utf8 && HalfWidthKana::LikelierThanUtf8(body)) utf8.reset();
    }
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
