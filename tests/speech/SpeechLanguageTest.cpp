/*
 * Checks how ChooseSpeech splits a page into runs, each with a voice code, and when it marks a
 * page unreadable, and what HasKana counts as kana. Each LanguageCase row gives a page, whether
 * the book holds kana elsewhere, and the parts expected in order. The parameterised test compares
 * the part count first, then each voice and text, then the unreadable flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "speech/SpeechLanguage.h"

namespace {

// One row of the table: Name also names the generated test, and Parts lists voice and text in the
// order ChooseSpeech must return them.
struct LanguageCase {
    const char* Name;
    std::u16string Page;
    bool BookHasKana;
    std::vector<SpeechPart> Parts;
    // Defaults to false, so only the rows that expect something to be left unspoken need to set
    // it.
    bool Unreadable = false;
};

// Lets gtest print a failing row by its name instead of its contents.
std::ostream& operator<<(std::ostream& out, const LanguageCase& c) { return out << c.Name; }

// Per these rows, kanji are dropped from Japanese parts; kanji with no kana around them give no
// part and set Unreadable in a book with kana, even beside an English part, but are spoken as
// "cmn" in a book without kana. Blanks and punctuation join the run before them, or the first run
// when they lead. A page with no letters gives no parts without being unreadable.
const LanguageCase Cases[] = {
    {"English", u"to take something for granted", false,
     {{"en", u"to take something for granted"}}},
    {"EnglishInAJapaneseBook", u"apple", true, {{"en", u"apple"}}},
    {"GermanByUmlaut", u"die Äpfel", false, {{"de", u"die Äpfel"}}},
    {"GermanBySharpS", u"die Straße", false, {{"de", u"die Straße"}}},
    {"FrenchByCedilla", u"le garçon", false, {{"fr", u"le garçon"}}},
    {"FrenchByAcuteAlone", u"le café", false, {{"fr", u"le café"}}},
    {"FrenchByLigature", u"un œuf", false, {{"fr", u"un œuf"}}},
    {"SpanishByTilde", u"el niño", false, {{"es", u"el niño"}}},
    {"SpanishByQuestionMark", u"¿Qué tal?", false, {{"es", u"¿Qué tal?"}}},
    {"JapaneseKana", u"りんご", true, {{"ja", u"りんご"}}},
    {"JapaneseKatakanaWithLongMark", u"コーヒー", true, {{"ja", u"コーヒー"}}},
    {"JapaneseHalfWidthKatakana", u"ﾘﾝｺﾞ", true, {{"ja", u"ﾘﾝｺﾞ"}}},
    {"JapaneseKanjiLeftOut", u"食べる", true, {{"ja", u"べる"}}},
    {"JapaneseKanjiLeftOutInABookWithoutOtherKana", u"当然と思う", false, {{"ja", u"とう"}}},
    {"KanjiAloneInAJapaneseBook", u"林檎", true, {}, true},
    {"Korean", u"사과", false, {{"ko", u"사과"}}},
    {"KoreanInAJapaneseBook", u"사과", true, {{"ko", u"사과"}}},
    {"Russian", u"яблоко", false, {{"ru", u"яблоко"}}},
    {"ChineseInABookWithoutKana", u"苹果", false, {{"cmn", u"苹果"}}},
    {"MixedEnglishAndJapanese", u"apple りんご", true, {{"en", u"apple "}, {"ja", u"りんご"}}},
    {"MixedJapaneseFirstWithKanji", u"当然と思う to take for granted", true,
     {{"ja", u"とう "}, {"en", u"to take for granted"}}},
    {"MixedEnglishAndKanjiInAJapaneseBook", u"apple 林檎", true, {{"en", u"apple "}}, true},
    {"MixedGermanAndRussian", u"Äpfel — яблоки", false, {{"de", u"Äpfel — "}, {"ru", u"яблоки"}}},
    {"MixedEnglishAndKorean", u"apple (사과)", false, {{"en", u"apple ("}, {"ko", u"사과)"}}},
    {"LeadingPunctuationJoinsTheFirstRun", u"「りんご」", true, {{"ja", u"「りんご」"}}},
    {"DigitsAlone", u"2024", false, {{"en", u"2024"}}},
    {"EmptyPage", u"", true, {}},
    {"BlanksAndPunctuationOnly", u" 、。 ", true, {}},
    {"EmojiStaysWithItsRun", u"apple 🍎", false, {{"en", u"apple 🍎"}}},
};

class LanguageChoice : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoice, SpeaksEachRunInTheLanguageOfItsScript)
{
    const LanguageCase& c = GetParam();
    const SpeechPlan plan = ChooseSpeech(c.Page, c.BookHasKana);
    // ASSERT rather than EXPECT, so the loop below never indexes past the end of plan.Parts.
    ASSERT_EQ(plan.Parts.size(), c.Parts.size());
    for (size_t i = 0; i < c.Parts.size(); ++i) {
        EXPECT_EQ(plan.Parts[i].Voice, c.Parts[i].Voice) << "part " << i;
        // Compared through == inside EXPECT_TRUE, so a mismatch reports only the part index and
        // not the texts.
        EXPECT_TRUE(plan.Parts[i].Text == c.Parts[i].Text) << "part " << i;
    }
    EXPECT_EQ(plan.Unreadable, c.Unreadable);
}

// gtest needs each instance name to be unique and made of letters, digits and underscores, so
// every Name in Cases must be too.
INSTANTIATE_TEST_SUITE_P(Pages, LanguageChoice, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(info.param.Name);
                         });

// The katakana middle dot lies in the katakana block, yet the last check requires that it not
// count as kana.
TEST(HasKana, FindsHiraganaKatakanaAndHalfWidthKatakanaButNotKanjiOrHangul)
{
    EXPECT_TRUE(HasKana(u"abc あ"));
    EXPECT_TRUE(HasKana(u"カ"));
    EXPECT_TRUE(HasKana(u"ｶ"));
    EXPECT_FALSE(HasKana(u"林檎"));
    EXPECT_FALSE(HasKana(u"사과"));
    EXPECT_FALSE(HasKana(u"・、。"));
}

}  // namespace
