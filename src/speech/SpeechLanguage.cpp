/*
 * Splits a page's text into runs, each with the espeak-ng voice that reads it, by sorting every
 * code point by script. ChooseSpeech walks the text once through ForEachCodePoint and asks
 * ScriptOf about each code point. All Latin letters take the one voice that LatinVoice picks for
 * the whole page, and Han depends on kana on the page or in the book. Characters of no script join
 * the run they stand in, and Tidy then folds letterless runs into the one before and merges
 * neighbours with the same voice.
 */
#include "speech/SpeechLanguage.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

enum class Script { Neutral, Latin, Kana, Han, Hangul, Cyrillic, Greek };

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// The tests run in order and the first range that matches wins; anything outside every range,
// digits and punctuation included, is Neutral.
Script ScriptOf(char32_t c)
{
    // The multiplication and division signs sit inside the Latin-1 letter block and are kept
    // Neutral.
    if (In(c, U'A', U'Z') || In(c, U'a', U'z') || (In(c, 0xC0, 0x24F) && c != 0xD7 && c != 0xF7) ||
        In(c, 0x1E00, 0x1EFF) || In(c, 0xFF21, 0xFF3A) || In(c, 0xFF41, 0xFF5A)) {
        return Script::Latin;
    }
    // The middle dot between katakana words is punctuation; the long-vowel
    // mark and the voicing marks are kana.
    if ((In(c, 0x3041, 0x309F) || In(c, 0x30A0, 0x30FF) || In(c, 0x31F0, 0x31FF) ||
         In(c, 0xFF66, 0xFF9F)) && c != 0x30FB && c != 0x30A0) {
        return Script::Kana;
    }
    // The kanji repetition and closing marks count as kanji.
    if (In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) || In(c, 0xF900, 0xFAFF) ||
        In(c, 0x20000, 0x3134F) || In(c, 0x3005, 0x3007)) {
        return Script::Han;
    }
    if (In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xA960, 0xA97F) ||
        In(c, 0xAC00, 0xD7FF) || In(c, 0xFFA0, 0xFFDC)) {
        return Script::Hangul;
    }
    if (In(c, 0x400, 0x52F)) {
        return Script::Cyrillic;
    }
    if (In(c, 0x370, 0x3FF) || In(c, 0x1F00, 0x1FFF)) {
        return Script::Greek;
    }
    return Script::Neutral;
}

// Code points one at a time; a lone surrogate stands for itself.
template <typename Visit>
void ForEachCodePoint(std::u16string_view text, Visit visit)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A high surrogate joins only a low one right after it: D840 DC00 gives 0x10000 + (0x40 <<
        // 10) + 0 = 0x20000, the start of the Han range 0x20000–0x3134F.
        if (In(unit, 0xD800, 0xDBFF) && i + 1 < text.size() && In(text[i + 1], 0xDC00, 0xDFFF)) {
            const char32_t c = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            visit(c, text.substr(i, 2));
            ++i;
        } else {
            visit(char32_t(unit), text.substr(i, 1));
        }
    }
}

char32_t Lower(char32_t c)
{
    // Latin-1 capitals lie 0x20 below their small letters, so 0xC4 becomes 0xE4.
    if (In(c, 0xC0, 0xDE) && c != 0xD7) {
        return c + 0x20;
    }
    // Latin Extended-A pairs a capital with the small letter after it.
    const bool capitalEven = In(c, 0x100, 0x137) || In(c, 0x14A, 0x177);
    const bool capitalOdd = In(c, 0x139, 0x148) || In(c, 0x179, 0x17E);
    // For example 0x100, even in the first ranges, becomes 0x101, and 0x139, odd in the second,
    // becomes 0x13A.
    if ((capitalEven && c % 2 == 0) || (capitalOdd && c % 2 == 1)) {
        return c + 1;
    }
    if (c == 0x1E9E) {
        return 0xDF;
    }
    if (c == 0x130) {
        return 0x131;  // Turkish either way
    }
    return c;
}

// The Latin languages a letter (or Spanish mark) speaks for. A letter
// shared by several votes for each; a tie goes to the language listed
// first, so "café" stays French.
constexpr std::array LatinVoices{"de", "fr", "es", "pt", "it", "pl", "cs", "hu", "sv", "tr"};

struct Marker {
    char32_t Letter;
    const char* Voices;  // indexes into LatinVoices as digits
};

constexpr Marker Markers[] = {
    {U'ä', "08"}, {U'ö', "089"}, {U'ü', "0297"}, {U'ß', "0"},
    {U'é', "12"}, {U'è', "14"}, {U'ê', "13"}, {U'ë', "1"}, {U'ç', "139"}, {0x153, "1"},
    {U'à', "134"}, {U'â', "13"}, {U'î', "1"}, {U'ï', "1"}, {U'ô', "13"}, {U'û', "1"},
    {U'ù', "14"}, {U'ÿ', "1"},
    {U'ñ', "2"}, {U'¿', "2"}, {U'¡', "2"}, {U'á', "237"}, {U'í', "237"}, {U'ó', "2357"},
    {U'ú', "237"},
    {U'ã', "3"}, {U'õ', "3"},
    {U'ì', "4"}, {U'ò', "4"},
    {0x105, "5"}, {0x119, "5"}, {0x142, "5"}, {0x15B, "5"}, {0x17A, "5"}, {0x17C, "5"},
    {0x107, "5"}, {0x144, "5"},
    {0x159, "6"}, {0x11B, "6"}, {0x16F, "6"}, {0x10D, "6"}, {0x161, "6"}, {0x17E, "6"},
    {0x151, "7"}, {0x171, "7"},
    {U'å', "8"},
    {0x11F, "9"}, {0x15F, "9"}, {0x131, "9"},
};

// One Latin voice serves the whole page: every code point, lowered so that capitals count too,
// adds a vote to each language its marker lists.
std::string LatinVoice(std::u16string_view text)
{
    std::array<int, LatinVoices.size()> votes{};
    ForEachCodePoint(text, [&](char32_t c, std::u16string_view) {
        const char32_t lower = Lower(c);
        for (const Marker& marker : Markers) {
            if (marker.Letter != lower) {
                continue;
            }
            for (const char* v = marker.Voices; *v != '\0'; ++v) {
                // Each digit character is an index, so '5' minus '0' is 5, the sixth entry.
                ++votes[static_cast<size_t>(*v - '0')];
            }
        }
    });
    // max_element returns the first of equal maxima, which gives the tie rule; a page with no
    // marked letter scores zero everywhere.
    const auto best = std::max_element(votes.begin(), votes.end());
    if (*best == 0) {
        return "en";
    }
    return LatinVoices[static_cast<size_t>(best - votes.begin())];
}

// A letter here is any code point of a script, or an ASCII digit.
bool HasLetter(std::u16string_view text)
{
    bool letter = false;
    ForEachCodePoint(text, [&](char32_t c, std::u16string_view) {
        letter = letter || ScriptOf(c) != Script::Neutral || In(c, U'0', U'9');
    });
    return letter;
}

// Runs left with blanks and punctuation alone say nothing; the runs around
// them may then join.
std::vector<SpeechPart> Tidy(std::vector<SpeechPart> parts)
{
    std::vector<SpeechPart> tidy;
    for (SpeechPart& part : parts) {
        // A run with no letter, such as a Japanese run whose kanji were left unspoken and only
        // punctuation remains, goes onto the run before it, or is dropped when it comes first.
        if (!HasLetter(part.Text)) {
            if (!tidy.empty()) {
                tidy.back().Text += part.Text;
            }
            continue;
        }
        // Folding can bring two runs of one voice together: en "A", ja "、", en "B" become en
        // "A、B".
        if (!tidy.empty() && tidy.back().Voice == part.Voice) {
            tidy.back().Text += part.Text;
        } else {
            tidy.push_back(std::move(part));
        }
    }
    return tidy;
}

}  // namespace

bool HasKana(std::u16string_view text)
{
    bool kana = false;
    ForEachCodePoint(text, [&](char32_t c, std::u16string_view) {
        kana = kana || ScriptOf(c) == Script::Kana;
    });
    return kana;
}

SpeechPlan ChooseSpeech(std::u16string_view pageText, bool bookHasKana)
{
    // Both are worked out over the whole page before the walk, since a kanji's voice depends on
    // kana anywhere on it.
    const bool pageHasKana = HasKana(pageText);
    const std::string latin = LatinVoice(pageText);
    SpeechPlan plan;
    std::u16string pending;  // blanks and punctuation before the first run
    ForEachCodePoint(pageText, [&](char32_t c, std::u16string_view units) {
        std::optional<std::string> voice;
        bool spoken = true;
        switch (ScriptOf(c)) {
        case Script::Neutral:
            break;
        case Script::Latin: voice = latin; break;
        case Script::Kana: voice = "ja"; break;
        case Script::Hangul: voice = "ko"; break;
        case Script::Cyrillic: voice = "ru"; break;
        case Script::Greek: voice = "el"; break;
        case Script::Han:
            // With kana on the page a kanji opens or continues a Japanese run but adds no text, so
            // it is not spoken.
            if (pageHasKana) {
                voice = "ja";
                spoken = false;
            } else if (bookHasKana) {
                plan.Unreadable = true;
                // The return leaves only this code point's visit: the kanji is dropped and the
                // rest of the page is still planned.
                return;
            } else {
                voice = "cmn";
            }
            break;
        }
        if (!voice) {
            if (plan.Parts.empty()) {
                pending += units;
            } else {
                plan.Parts.back().Text += units;
            }
            return;
        }
        if (plan.Parts.empty() || plan.Parts.back().Voice != *voice) {
            // The waiting characters lead the first run; after the move pending stays empty, so
            // later runs start with nothing carried over.
            plan.Parts.push_back({*voice, std::move(pending)});
            pending.clear();
        }
        if (spoken) {
            plan.Parts.back().Text += units;
        }
    });
    // Digits alone are read as English ones.
    if (plan.Parts.empty() && HasLetter(pending)) {
        plan.Parts.push_back({"en", pending});
    }
    plan.Parts = Tidy(std::move(plan.Parts));
    return plan;
}
