#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The form of a text in which a search compares it: letters of either case,
// full-width and half-width forms, and hiragana and katakana become one,
// while the voiced marks stay significant (か and が differ). A half-width
// kana with its half-width voiced mark (ｶﾞ) becomes the one voiced kana.
namespace TextFolding {

std::u16string Fold(std::u16string_view text);

// One unit of the folded text: the unit, and how many units of the source
// it stands for (two for a kana and the voiced mark after it).
struct Step {
    char16_t Unit;
    std::size_t Length;
};
// The step that folds the source from unit `at` on, which is below its size.
Step FoldAt(std::u16string_view text, std::size_t at);
// Whether the folding of the whole text takes a step at unit `at`, rather
// than that unit being the voiced mark that the kana before it took.
bool StartsStep(std::u16string_view text, std::size_t at);
// Sets, in a table with a bit per UTF-16 unit, every unit from which a step
// folds to `folded` (a kana among them when a voiced mark may follow it).
void MarkSourcesOf(char16_t folded, std::bitset<0x10000>& units);

// The folded text with, for each of its code units, where the source text
// unit it came from starts; one more entry holds the source's length, so
// that a match [i, j) of the folded text is [Starts[i], Starts[j]) of the
// source.
struct Mapped {
    std::u16string Text;
    std::vector<std::size_t> Starts;
};
Mapped FoldMapped(std::u16string_view text);

}  // namespace TextFolding
