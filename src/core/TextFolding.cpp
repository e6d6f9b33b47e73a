#include "core/TextFolding.h"

namespace {

// Half-width katakana and their punctuation, from U+FF61 (｡) to U+FF9D (ﾝ),
// as full-width forms.
constexpr char16_t HalfWidthKana[] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7,  // ｡｢｣､･ｦｧｨｩｪ
    0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8,  // ｫｬｭｮｯｰｱｲｳｴ
    0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB,  // ｵｶｷｸｹｺｻｼｽｾ
    0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD,  // ｿﾀﾁﾂﾃﾄﾅﾆﾇﾈ
    0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1,  // ﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒ
    0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF,  // ﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜ
    0x30F3,                                                                          // ﾝ
};

constexpr char16_t HalfVoicedMark = 0xFF9E;      // ﾞ
constexpr char16_t HalfSemiVoicedMark = 0xFF9F;  // ﾟ
constexpr char16_t VoicedMark = 0x3099;          // combining ゛
constexpr char16_t SemiVoicedMark = 0x309A;      // combining ゜

char16_t FullWidth(char16_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E) {
        return static_cast<char16_t>(c - 0xFEE0);  // ＡＢＣ, ０, ！ ... to ASCII
    }
    if (c >= 0xFF61 && c <= 0xFF9D) {
        return HalfWidthKana[c - 0xFF61];
    }
    switch (c) {
    case 0x3000: return u' ';
    case HalfVoicedMark: return 0x309B;      // a lone ﾞ is the spacing ゛
    case HalfSemiVoicedMark: return 0x309C;  // and ﾟ the spacing ゜
    case 0xFFE0: return 0x00A2;              // ￠
    case 0xFFE1: return 0x00A3;              // ￡
    case 0xFFE2: return 0x00AC;              // ￢
    case 0xFFE3: return 0x00AF;              // ￣
    case 0xFFE4: return 0x00A6;              // ￤
    case 0xFFE5: return 0x00A5;              // ￥
    case 0xFFE6: return 0x20A9;              // ￦
    default: return c;
    }
}

// The katakana with the voiced (or semi-voiced) mark, or 0 where there is none.
char16_t VoicedKatakana(char16_t kana, bool semi)
{
    const bool haToHo = kana >= 0x30CF && kana <= 0x30DB && (kana - 0x30CF) % 3 == 0;
    if (semi) {
        return haToHo ? static_cast<char16_t>(kana + 2) : char16_t{0};
    }
    const bool kaToChi = kana >= 0x30AB && kana <= 0x30C1 && (kana - 0x30AB) % 2 == 0;
    const bool tsuToTo = kana == 0x30C4 || kana == 0x30C6 || kana == 0x30C8;
    if (kaToChi || tsuToTo || haToHo || kana == 0x30FD) {
        return static_cast<char16_t>(kana + 1);
    }
    switch (kana) {
    case 0x30A6: return 0x30F4;  // ウ ヴ
    case 0x30EF: return 0x30F7;  // ワ ヷ
    case 0x30F0: return 0x30F8;  // ヰ ヸ
    case 0x30F1: return 0x30F9;  // ヱ ヹ
    case 0x30F2: return 0x30FA;  // ヲ ヺ
    default: return 0;
    }
}

bool IsHiragana(char16_t c)
{
    return (c >= 0x3041 && c <= 0x3096) || c == 0x309D || c == 0x309E;
}

// Kana with a following voiced mark as the one voiced kana, or 0.
char16_t Voiced(char16_t kana, bool semi)
{
    if (IsHiragana(kana)) {
        const char16_t katakana = VoicedKatakana(static_cast<char16_t>(kana + 0x60), semi);
        const auto hiragana = static_cast<char16_t>(katakana - 0x60);
        return katakana != 0 && IsHiragana(hiragana) ? hiragana : char16_t{0};
    }
    return VoicedKatakana(kana, semi);
}

char16_t Hiragana(char16_t c)
{
    // ヷヸヹヺ have no hiragana and stay as they are.
    if ((c >= 0x30A1 && c <= 0x30F6) || c == 0x30FD || c == 0x30FE) {
        return static_cast<char16_t>(c - 0x60);
    }
    return c;
}

bool Even(char16_t c) { return c % 2 == 0; }

char16_t LowerCase(char16_t c)
{
    if (c < 0x80) {
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    }
    if (c >= 0x1F00) {
        return c;  // past the last capital below (Ỿ), as kana and kanji are
    }
    const bool plus32 = (c >= 0xC0 && c <= 0xDE && c != 0xD7)         // À..Þ
                        || (c >= 0x391 && c <= 0x3AB && c != 0x3A2)    // Α..Ϋ
                        || (c >= 0x410 && c <= 0x42F);                 // А..Я
    if (plus32) {
        return static_cast<char16_t>(c + 32);
    }
    const bool evenUpper = (c >= 0x100 && c <= 0x137 && c != 0x130)    // Ā..ķ, not İ
                           || (c >= 0x14A && c <= 0x177)               // Ŋ..ŷ
                           || (c >= 0x1E00 && c <= 0x1E95)             // Ḁ..ẕ
                           || (c >= 0x1EA0 && c <= 0x1EFF);            // Ạ..ỿ
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((evenUpper && Even(c)) || (oddUpper && !Even(c))) {
        return static_cast<char16_t>(c + 1);
    }
    if (c >= 0x400 && c <= 0x40F) {
        return static_cast<char16_t>(c + 80);  // Ѐ..Џ
    }
    switch (c) {
    case 0x178: return 0xFF;    // Ÿ
    case 0x386: return 0x3AC;   // Ά
    case 0x388: return 0x3AD;   // Έ
    case 0x389: return 0x3AE;   // Ή
    case 0x38A: return 0x3AF;   // Ί
    case 0x38C: return 0x3CC;   // Ό
    case 0x38E: return 0x3CD;   // Ύ
    case 0x38F: return 0x3CE;   // Ώ
    case 0x3C2: return 0x3C3;   // final ς is σ
    default: return c;
    }
}

bool IsMark(char16_t c, bool& semi)
{
    semi = c == HalfSemiVoicedMark || c == SemiVoicedMark;
    return semi || c == HalfVoicedMark || c == VoicedMark;
}

// A character that folds to itself when no voiced mark follows it: most of
// a book's text (ASCII but its capitals, Japanese punctuation, hiragana,
// kanji, hangul), answered without the tables above.
bool FoldsToItself(char16_t c)
{
    if (c < 0x80) {
        return static_cast<unsigned>(c - u'A') >= 26u;
    }
    return (c > 0x3000 && c < 0x30A1) || (c >= 0x3100 && c < 0xFF00);
}

bool IsAnyMark(char16_t c)
{
    return static_cast<unsigned>(c - VoicedMark) < 2u || static_cast<unsigned>(c - HalfVoicedMark) < 2u;
}

template <typename Out>
void FoldInto(std::u16string_view text, Out out)
{
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        const TextFolding::Step step = TextFolding::FoldAt(text, i);
        out(step.Unit, i);
        i += step.Length;
    }
}

}  // namespace

namespace TextFolding {

Step FoldAt(std::u16string_view text, std::size_t at)
{
    const std::size_t next = at + 1;
    if (FoldsToItself(text[at]) && (next == text.size() || !IsAnyMark(text[next]))) {
        return {text[at], 1};
    }
    char16_t c = FullWidth(text[at]);
    bool semi = false;
    if (next < text.size() && IsMark(text[next], semi)) {
        if (const char16_t voiced = Voiced(c, semi)) {
            return {LowerCase(Hiragana(voiced)), 2};
        }
    }
    return {LowerCase(Hiragana(c)), 1};
}

bool StartsStep(std::u16string_view text, std::size_t at)
{
    // Only a voiced mark is ever taken by the unit before it, and a mark
    // takes no mark: the unit before decides alone.
    return at == 0 || !IsAnyMark(text[at]) || FoldAt(text, at - 1).Length == 1;
}

void MarkSourcesOf(char16_t folded, std::bitset<0x10000>& units)
{
    units.set(folded);
    for (char32_t unit = 0; unit < 0x10000; ++unit) {
        const auto c = static_cast<char16_t>(unit);
        // Hiragana fold to themselves, but may take a voiced mark.
        const bool hiragana = c >= 0x3041 && c <= 0x309F;
        if (FoldsToItself(c) && !hiragana) {
            continue;
        }
        const char16_t wide = FullWidth(c);
        if (LowerCase(Hiragana(wide)) == folded) {
            units.set(c);
        }
        if (wide < 0x3041 || wide > 0x30FF) {
            continue;  // only kana take a voiced mark
        }
        for (const bool semi : {false, true}) {
            const char16_t voiced = Voiced(wide, semi);
            if (voiced != 0 && LowerCase(Hiragana(voiced)) == folded) {
                units.set(c);
            }
        }
    }
}

std::u16string Fold(std::u16string_view text)
{
    std::u16string folded;
    folded.reserve(text.size());
    FoldInto(text, [&](char16_t c, std::size_t) { folded.push_back(c); });
    return folded;
}

Mapped FoldMapped(std::u16string_view text)
{
    Mapped mapped;
    mapped.Text.reserve(text.size());
    mapped.Starts.reserve(text.size() + 1);
    FoldInto(text, [&](char16_t c, std::size_t start) {
        mapped.Text.push_back(c);
        mapped.Starts.push_back(start);
    });
    mapped.Starts.push_back(text.size());
    return mapped;
}

}  // namespace TextFolding
