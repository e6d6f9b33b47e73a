/*
 * Maps a book file's format to the bytes before and inside its text. A leading byte-order mark
 * picks UTF-8 or UTF-16 in either byte order, and without one the text belongs to the code page.
 * Decoding and encoding switch on the encoding, and only the code page goes through the given
 * AnsiCodec. FromMark reads the mark a file starts with, and MarkBytes gives the same mark back
 * for writing.
 */
#include "storage/BookFormat.h"

#include "platform/AnsiCodec.h"
#include "platform/UnicodeCodec.h"

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LEMark = "\xFF\xFE";
constexpr std::string_view Utf16BEMark = "\xFE\xFF";

}  // namespace

BookFormat BookFormat::FromMark(std::string_view bytes)
{
    BookFormat format;
    if (bytes.starts_with(Utf8Mark)) {
        format.Encoding = TextEncoding::Utf8;
        format.Mark = true;
    } else if (bytes.starts_with(Utf16LEMark)) {
        format.Encoding = TextEncoding::Utf16LE;
        format.Mark = true;
    } else if (bytes.starts_with(Utf16BEMark)) {
        format.Encoding = TextEncoding::Utf16BE;
        format.Mark = true;
    }
    return format;
}

std::string BookFormat::MarkBytes() const
{
    // A code page format with Mark set still writes no mark, as none exists for it.
    if (!Mark) return {};
    switch (Encoding) {
    case TextEncoding::Utf8: return std::string(Utf8Mark);
    case TextEncoding::Utf16LE: return std::string(Utf16LEMark);
    case TextEncoding::Utf16BE: return std::string(Utf16BEMark);
    case TextEncoding::CodePage: break;
    }
    return {};
}

std::u16string_view BookFormat::LineEndText() const
{
    switch (Ending) {
    case LineEnd::Lf: return u"\n";
    case LineEnd::Cr: return u"\r";
    case LineEnd::CrLf: break;
    }
    // CrLf and any value outside the three fall through to CR LF.
    return u"\r\n";
}

std::u16string BookFormat::Decode(std::string_view bytes, AnsiCodec& codec) const
{
    switch (Encoding) {
    case TextEncoding::Utf8: return UnicodeCodec::DecodeUtf8(bytes);
    case TextEncoding::Utf16LE: return UnicodeCodec::DecodeUtf16(bytes, false);
    case TextEncoding::Utf16BE: return UnicodeCodec::DecodeUtf16(bytes, true);
    case TextEncoding::CodePage: break;
    }
    return codec.Decode(bytes);
}

std::string BookFormat::Encode(std::u16string_view text, AnsiCodec& codec,
                               std::u16string* unholdable) const
{
    switch (Encoding) {
    case TextEncoding::Utf8: return UnicodeCodec::EncodeUtf8(text);
    case TextEncoding::Utf16LE: return UnicodeCodec::EncodeUtf16(text, false);
    case TextEncoding::Utf16BE: return UnicodeCodec::EncodeUtf16(text, true);
    case TextEncoding::CodePage: break;
    }
    // unholdable reaches only the code page; the Unicode encodings never leave a character out.
    return codec.Encode(text, unholdable);
}
