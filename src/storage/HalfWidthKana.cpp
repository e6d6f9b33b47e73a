#include "storage/HalfWidthKana.h"

namespace {

bool IsKana(unsigned char b) { return b >= 0xA1 && b <= 0xDF; }

bool IsLatinLetterOrDigit(unsigned char b)
{
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

enum class Script { None, Greek, Cyrillic, Armenian, Hebrew, Arabic };

// The letters of the scripts that two-byte UTF-8 holds, besides Latin.
Script ScriptOf(char32_t code)
{
    if (code >= 0x0386 && code <= 0x03CE) return Script::Greek;
    if (code >= 0x0401 && code <= 0x045F) return Script::Cyrillic;
    if (code >= 0x0531 && code <= 0x0587) return Script::Armenian;
    if (code >= 0x05D0 && code <= 0x05EA) return Script::Hebrew;
    if (code >= 0x0620 && code <= 0x064A) return Script::Arabic;
    return Script::None;
}

// A run of two-byte sequences that reads as a word of two different letters
// or more, all of one script, as a UTF-8 book of Greek or Russian words
// holds. Doubled kana ("ﾎｳﾎｳ", "ﾕｳﾕｳ") read as one letter twice.
bool IsWordOfOneScript(std::string_view run)
{
    Script first = Script::None;
    bool different = false;
    for (size_t i = 0; i + 1 < run.size(); i += 2) {
        const auto lead = static_cast<unsigned char>(run[i]);
        const auto trail = static_cast<unsigned char>(run[i + 1]);
        const Script script = ScriptOf(static_cast<char32_t>((lead & 0x1F) << 6 | (trail & 0x3F)));
        if (script == Script::None || (first != Script::None && script != first)) return false;
        first = script;
        different = different || run.substr(i, 2) != run.substr(0, 2);
    }
    return different;
}

}  // namespace

namespace HalfWidthKana {

bool LikelierThanUtf8(std::string_view bytes)
{
    bool kana = false;
    size_t start = 0;
    while (start < bytes.size()) {
        if (static_cast<unsigned char>(bytes[start]) < 0x80) {
            ++start;
            continue;
        }
        size_t end = start;
        for (; end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x80; ++end)
            if (!IsKana(static_cast<unsigned char>(bytes[end]))) return false;
        const bool touchesWord = (start > 0 && IsLatinLetterOrDigit(static_cast<unsigned char>(bytes[start - 1])))
                                 || (end < bytes.size() && IsLatinLetterOrDigit(static_cast<unsigned char>(bytes[end])));
        if (touchesWord || IsWordOfOneScript(bytes.substr(start, end - start))) return false;
        kana = true;
        start = end;
    }
    return kana;
}

}  // namespace HalfWidthKana
