#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A word folded as TextFolding folds it, looked for in texts as they are:
// each text is folded only where a unit may begin the word, so that a search
// keeps no folded copy of the book and never waits for one to be made.
class FoldedWord {
public:
    explicit FoldedWord(std::u16string_view word);

    const std::u16string& Source() const { return source_; }
    const std::u16string& Text() const { return folded_; }
    bool Empty() const { return folded_.empty(); }

    // Whether the text, folded, holds the folded word.
    bool FoundIn(std::u16string_view text) const;

private:
    // Eight units side by side, compared all at once.
    using Lanes = uint16_t __attribute__((vector_size(16)));
    static constexpr std::size_t LaneCount = 8;
    static constexpr std::size_t MostFirsts = 8;

    // Whether the word begins at one of the eight units from `at`.
    bool FoundAmongLanes(std::u16string_view text, std::size_t at) const;
    bool MatchesAt(std::u16string_view text, std::size_t at) const;

    std::u16string source_;
    std::u16string folded_;
    // The units that a step folding to the word's first unit may begin with,
    // and, when they are few (a letter in its two cases and two widths, a
    // kana in its three forms), each of them spread over all lanes.
    std::bitset<0x10000> firsts_;
    std::array<Lanes, MostFirsts> firstLanes_{};
    std::size_t firstCount_ = 0;
};
