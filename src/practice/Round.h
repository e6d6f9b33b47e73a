#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "practice/Leaves.h"

class Progress;

// One review round: the leaves due today in a shuffled order. A leaf
// answered "覚えた" leaves the round; one answered "まだ" goes to the end of
// the queue and comes again later in this round.
class Round {
public:
    // The leaves of the book that are due on today, shuffled by seed.
    static Round Start(const std::vector<Leaf>& leaves, const Progress& progress, PracticeSide side,
                       int32_t today, uint64_t seed);

    bool IsDone() const { return queue_.empty(); }
    // The leaf to show; only while not done.
    const Leaf& Current() const { return queue_.front(); }
    void Answer(bool known);

    int Remaining() const { return static_cast<int>(queue_.size()); }
    int Known() const { return known_; }
    // Answers of "まだ" given in this round, so a leaf answered twice counts twice.
    int NotYet() const { return notYet_; }

private:
    std::deque<Leaf> queue_;
    int known_ = 0;
    int notYet_ = 0;
};
