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

// What the two-byte sequences of runs read as: letters of one script, and
// whether two of them differ. Doubled kana ("ﾎｳﾎｳ", "ﾕｳﾕｳ") read as one
// letter twice.
struct Letters {
    Script Of = Script::None;
    bool Mixed = false;
    bool Different = false;
    std::string_view First;

    void Add(std::string_view run)
    {
        for (size_t i = 0; i + 1 < run.size(); i += 2) {
            const auto lead = static_cast<unsigned char>(run[i]);
            const auto trail = static_cast<unsigned char>(run[i + 1]);
            const Script script = ScriptOf(static_cast<char32_t>((lead & 0x1F) << 6 | (trail & 0x3F)));
            if (script == Script::None || (Of != Script::None && script != Of)) Mixed = true;
            Of = script;
            if (First.empty()) First = run.substr(i, 2);
            Different = Different || run.substr(i, 2) != First;
        }
    }
    // A word of Greek or Russian, or a book of such letters one a line.
    bool AreWords() const { return !Mixed && Different; }
};

}  // namespace

namespace HalfWidthKana {

bool LikelierThanUtf8(std::string_view bytes)
{
    Letters book;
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
        Letters word;
        word.Add(bytes.substr(start, end - start));
        if (touchesWord || word.AreWords()) return false;
        book.Add(bytes.substr(start, end - start));
        start = end;
    }
    return !book.First.empty() && !book.AreWords();
}

}  // namespace HalfWidthKana
