#include "storage/BookSource.h"

#include <algorithm>
#include <optional>

#include "platform/CodePageTable.h"
#include "platform/UnicodeCodec.h"
#include "storage/HalfWidthKana.h"

namespace {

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
BookSource BookSource::Read(std::string bytes)
{
    BookSource source;
    source.Format = BookFormat::FromMark(bytes);
    source.markLength_ = source.Format.MarkBytes().size();
    const std::string_view body = std::string_view(bytes).substr(source.markLength_);
    bool wellFormed = false;
    if (!source.Format.Mark) {
        if (std::optional<BookFormat::TextEncoding> wide = Utf16WithoutMark(body))
            source.Format.Encoding = *wide;
        else if (UnicodeCodec::IsUtf8Only(body) && !HalfWidthKana::LikelierThanUtf8(body))
            source.Format.Encoding = BookFormat::TextEncoding::Utf8;
        wellFormed = source.Format.Encoding == BookFormat::TextEncoding::Utf8;
    }
    // Every encoding but UTF-16 ends its lines with the bytes of CR and LF,
    // which no other character holds: its lines are found in the bytes.
    char16_t firstEnd = u'\0';
    if (IsWide(source.Format)) {
        source.text_ = UnicodeCodec::DecodeUtf16(body, source.Format.Encoding == BookFormat::TextEncoding::Utf16BE);
        source.inText_ = true;
        source.lines_ = BookText::FindLines(source.text_);
        if (!source.lines_.empty() && source.lines_.front().EndLength != 0)
            firstEnd = source.text_[source.lines_.front().Start + source.lines_.front().Length];
    } else {
        source.lines_ = BookText::FindLines(body);
        if (!source.lines_.empty() && source.lines_.front().EndLength != 0)
            firstEnd = static_cast<char16_t>(body[source.lines_.front().Start + source.lines_.front().Length]);
    }
    if (!source.lines_.empty() && source.lines_.front().EndLength != 0) {
        if (source.lines_.front().EndLength == 2)
            source.Format.Ending = BookFormat::LineEnd::CrLf;
        else
            source.Format.Ending = firstEnd == u'\n' ? BookFormat::LineEnd::Lf : BookFormat::LineEnd::Cr;
    }
    // Pure ASCII with LF line ends was written by a Linux tool, which reads
    // UTF-8: text beyond ASCII is saved so, without a mark and unasked.
    // Written by Windows tools, with CR LF, it stays the code page.
    source.read_ = source.Format;
    if (source.Format.Encoding == BookFormat::TextEncoding::CodePage
        && source.Format.Ending == BookFormat::LineEnd::Lf && IsAscii(body))
        source.Format.Encoding = source.read_.Encoding = BookFormat::TextEncoding::Utf8;
    // Well-formed UTF-8 is written back as it was read; a code page file is
    // found to be so, or not, as its lines are decoded; UTF-16 keeps its bytes.
    if (source.read_.Encoding == BookFormat::TextEncoding::Utf8)
        source.alike_ = wellFormed || IsAscii(body) || UnicodeCodec::IsUtf8Only(body);
    else
        source.alike_ = source.read_.Encoding == BookFormat::TextEncoding::CodePage;
    source.bytes_ = std::move(bytes);
    return source;
}

void BookSource::ForgetBytesIfWrittenBackAlike()
{
    if (inText_ || !alike_) return;
    // Assigning an empty string would keep the buffer: a swap gives it back.
    std::string().swap(bytes_);
    std::u16string().swap(scratch_);
    std::vector<BookText::LineSpan>().swap(lines_);
}

BookSource BookSource::FromLines(std::u16string text, std::vector<BookText::LineSpan> lines, BookFormat format)
{
    BookSource source;
    source.Format = format;
    source.read_ = format;
    source.text_ = std::move(text);
    source.inText_ = true;
    source.lines_ = std::move(lines);
    return source;
}

std::u16string_view BookSource::Decoded(size_t index) const
{
    const BookText::LineSpan& span = lines_[index];
    if (inText_) return std::u16string_view(text_).substr(span.Start, span.Length);
    const std::string_view bytes = std::string_view(bytes_).substr(markLength_ + span.Start, span.Length);
    // The scratch only grows: filling it anew for each line would cost as much as decoding.
    if (scratch_.size() < bytes.size()) scratch_.resize(bytes.size());
    const size_t length = read_.Encoding == BookFormat::TextEncoding::Utf8
                              ? UnicodeCodec::DecodeUtf8(bytes, scratch_.data())
                              : CodePageTable::Get().Decode(bytes, scratch_.data(), alike_);
    return std::u16string_view(scratch_.data(), length);
}

std::u16string BookSource::Line(size_t index) const { return std::u16string(Decoded(index)); }

void BookSource::LineInto(size_t index, PageString& out) const { out = Decoded(index); }

bool BookSource::LineIs(size_t index, std::u16string_view text) const { return Decoded(index) == text; }

bool BookSource::KeepsBytesFor(const BookFormat& format) const
{
    // Lines made elsewhere have no bytes, and a book whose bytes a save
    // would not need has given them up.
    return format.Encoding == read_.Encoding && !lines_.empty() && !bytes_.empty();
}

std::string_view BookSource::LineBytes(size_t index) const
{
    const std::string_view all(bytes_);
    const BookText::LineSpan& span = lines_[index];
    if (IsWide(read_)) {
        const size_t start = markLength_ + 2 * size_t{span.Start};
        // A last odd byte is the last line's, read as one character.
        return all.substr(start, std::min(2 * size_t{span.Length}, all.size() - start));
    }
    return all.substr(markLength_ + span.Start, span.Length);
}
