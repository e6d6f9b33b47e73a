#include "storage/BookSource.h"

#include <algorithm>
#include <stdexcept>

#include "storage/BookText.h"

namespace {

BookFormat::LineEnd EndingOf(std::u16string_view text, const BookText::LineSpan& first)
{
    if (first.EndLength == 2) return BookFormat::LineEnd::CrLf;
    return text[first.Start + first.Length] == u'\n' ? BookFormat::LineEnd::Lf : BookFormat::LineEnd::Cr;
}

}  // namespace

BookSource BookSource::Read(std::string bytes, AnsiCodec& codec)
{
    BookSource source;
    source.Format = BookFormat::Detect(bytes);
    const size_t markLength = source.Format.MarkBytes().size();
    const std::string_view body = std::string_view(bytes).substr(markLength);
    source.text_ = source.Format.Decode(body, codec);
    const std::vector<BookText::LineSpan> textLines = BookText::FindLines(source.text_);
    if (!textLines.empty() && textLines.front().EndLength != 0)
        source.Format.Ending = EndingOf(source.text_, textLines.front());

    // A line end is one unit in every encoding, and no other byte sequence
    // decodes to one, so the lines of the bytes match those of the text.
    std::vector<BookText::LineSpan> byteLines;
    const bool wide = source.Format.Encoding == BookFormat::TextEncoding::Utf16LE
                      || source.Format.Encoding == BookFormat::TextEncoding::Utf16BE;
    if (!wide) {
        byteLines = BookText::FindLines(body);
        if (byteLines.size() != textLines.size()) throw std::logic_error("lines of bytes and text differ");
    }
    source.lines_.reserve(textLines.size());
    for (size_t i = 0; i < textLines.size(); ++i) {
        const BookText::LineSpan& t = textLines[i];
        size_t byteStart, byteLength;
        if (wide) {
            byteStart = markLength + 2 * t.Start;
            byteLength = std::min(2 * t.Length, bytes.size() - byteStart);
        } else {
            byteStart = markLength + byteLines[i].Start;
            byteLength = byteLines[i].Length;
        }
        source.lines_.push_back({t.Start, t.Length, byteStart, byteLength});
    }
    source.read_ = source.Format;
    source.bytes_ = std::move(bytes);
    return source;
}

std::u16string_view BookSource::Line(size_t index) const
{
    const Span& span = lines_[index];
    return std::u16string_view(text_).substr(span.TextStart, span.TextLength);
}

std::string_view BookSource::LineBytes(size_t index) const
{
    const Span& span = lines_[index];
    return std::string_view(bytes_).substr(span.ByteStart, span.ByteLength);
}
