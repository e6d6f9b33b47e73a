#include "core/FoldedWord.h"

#include <bit>
#include <cstring>

#include "core/TextFolding.h"

FoldedWord::FoldedWord(std::u16string_view word) : source_(word), folded_(TextFolding::Fold(word))
{
    if (folded_.empty()) {
        return;
    }
    TextFolding::MarkSourcesOf(folded_.front(), firsts_);
    if (firsts_.count() > MostFirsts) {
        return;  // the table alone, unit by unit
    }
    for (std::size_t unit = 0; unit < firsts_.size(); ++unit) {
        if (firsts_[unit]) {
            const auto lane = static_cast<uint16_t>(unit);
            firstLanes_[firstCount_++] = Lanes{} + lane;
        }
    }
}

bool FoldedWord::FoundIn(std::u16string_view text) const
{
    // A step folds one or two units into one, so a text shorter than the
    // folded word cannot hold it, nor can its last units begin it.
    if (folded_.empty() || text.size() < folded_.size()) {
        return false;
    }
    const std::size_t ends = text.size() - folded_.size() + 1;
    std::size_t at = 0;
    if (firstCount_ > 0) {
        for (; at + LaneCount <= ends; at += LaneCount) {
            if (FoundAmongLanes(text, at)) {
                return true;
            }
        }
    }
    for (; at < ends; ++at) {
        if (firsts_[text[at]] && MatchesAt(text, at)) {
            return true;
        }
    }
    return false;
}

bool FoldedWord::FoundAmongLanes(std::u16string_view text, std::size_t at) const
{
    Lanes lanes;
    std::memcpy(&lanes, text.data() + at, sizeof lanes);
    Lanes hits = lanes == firstLanes_[0];
    for (std::size_t i = 1; i < firstCount_; ++i) {
        hits |= lanes == firstLanes_[i];
    }
    // A lane that holds a first unit is sixteen ones; four lanes a half, the
    // first lane in the low bits.
    static_assert(std::endian::native == std::endian::little);
    uint64_t halves[2];
    std::memcpy(halves, &hits, sizeof halves);
    for (std::size_t half = 0; half < 2; ++half) {
        for (uint64_t bits = halves[half]; bits != 0;) {
            const int bit = std::countr_zero(bits);
            if (MatchesAt(text, at + half * 4 + static_cast<std::size_t>(bit) / 16)) {
                return true;
            }
            bits &= ~(uint64_t{0xFFFF} << bit);
        }
    }
    return false;
}

bool FoldedWord::MatchesAt(std::u16string_view text, std::size_t at) const
{
    if (!TextFolding::StartsStep(text, at)) {
        return false;
    }
    for (const char16_t unit : folded_) {
        if (at >= text.size()) {
            return false;
        }
        const TextFolding::Step step = TextFolding::FoldAt(text, at);
        if (step.Unit != unit) {
            return false;
        }
        at += step.Length;
    }
    return true;
}
