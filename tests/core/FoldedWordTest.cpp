#include "core/FoldedWord.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/TextFolding.h"

namespace {

// Units where folding in place could go astray: letters of both cases and
// widths, kana in three forms that take a voiced mark or do not, both kinds
// of voiced marks, lone marks, and half of a character beyond the BMP.
const std::u16string Alphabet =
    u"aAａＡbかカｶがガはぱハﾊバパﾟﾞ\u3099\u309A゛ウゔヴｳ ー\xD83D\xDE00";

std::u16string Draw(std::mt19937& random, std::size_t size)
{
    std::uniform_int_distribution<std::size_t> pick(0, Alphabet.size() - 1);
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i) {
        text.push_back(Alphabet[pick(random)]);
    }
    return text;
}

// Looking in place must agree with folding the whole text and then looking,
// wherever the word falls: at the start, across the eight units compared at
// once, in the last units, after a kana that takes its first mark.
TEST(FoldedWord, FindsInPlaceWhatTheWholeFoldedTextHolds)
{
    std::mt19937 random(29);
    std::uniform_int_distribution<std::size_t> textSize(0, 40);
    std::uniform_int_distribution<std::size_t> wordSize(1, 3);
    int holding = 0;
    for (int round = 0; round < 200; ++round) {
        const std::u16string word = Draw(random, wordSize(random));
        const FoldedWord folded(word);
        for (int text_round = 0; text_round < 100; ++text_round) {
            const std::u16string text = Draw(random, textSize(random));
            const bool expected =
                TextFolding::Fold(text).find(TextFolding::Fold(word)) != std::u16string::npos;
            holding += expected ? 1 : 0;
            ASSERT_EQ(folded.FoundIn(text), expected)
                << "text " << testing::PrintToString(text) << " word " << testing::PrintToString(word);
        }
    }
    // Both answers were met often enough to mean something.
    EXPECT_GT(holding, 2000) << holding;
    EXPECT_LT(holding, 18000) << holding;
}

}  // namespace
