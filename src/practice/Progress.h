#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "practice/Leaves.h"
#include "practice/Schedule.h"

// What practice knows of one book: each leaf's box and due day, for each
// way of practising. Only leaves answered at least once are held.
//
// Kept as a small text file:
//   cardtsuzuri practice 1
//   R 8c3f0a1b2c3d4e5f 3 20480
//   L ...
// one line a leaf: the side hidden (R or L), the leaf's key in 16 hex
// digits, its box and its due day.
class Progress {
public:
    const LeafRecord* Find(PracticeSide side, uint64_t key) const;
    void Set(PracticeSide side, uint64_t key, const LeafRecord& record);
    size_t Size() const { return right_.size() + left_.size(); }

    // The earliest due day after today among the side's leaves, if any.
    std::optional<PracticeDay> NextDueAfter(PracticeSide side, PracticeDay today) const;

    std::string Write() const;
    // Nothing when the text is no progress file or holds any line that is
    // not one; a damaged file is never half read.
    static std::optional<Progress> Read(std::string_view text);

private:
    using Records = std::unordered_map<uint64_t, LeafRecord>;
    Records& Of(PracticeSide side) { return side == PracticeSide::HideRight ? right_ : left_; }
    const Records& Of(PracticeSide side) const { return side == PracticeSide::HideRight ? right_ : left_; }

    Records right_;
    Records left_;
};
