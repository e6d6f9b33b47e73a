/*
 * Builds a round from the leaves the schedule finds due, shuffled by a generator seeded with seed,
 * so the same seed and leaves give the same order with the same standard library. Answer takes the
 * front leaf off and puts it back at the end only if unknown.
 */
#include "practice/Round.h"

#include <algorithm>
#include <random>

#include "practice/Progress.h"

Round Round::Start(const std::vector<Leaf>& leaves, const Progress& progress, PracticeSide side, int32_t today,
                   uint64_t seed)
{
    std::vector<Leaf> due;
    due.reserve(leaves.size());
    for (const Leaf& leaf : leaves) {
        if (Schedule::IsDue(progress.Find(side, leaf.Key), today)) {
            due.push_back(leaf);
        }
    }
    std::mt19937_64 random(seed);
    std::shuffle(due.begin(), due.end(), random);
    Round round;
    round.queue_.assign(due.begin(), due.end());
    return round;
}

void Round::Answer(bool known)
{
    // Answering a finished round changes nothing.
    if (queue_.empty()) {
        return;
    }
    const Leaf leaf = queue_.front();
    queue_.pop_front();
    if (known) {
        ++known_;
    } else {
        ++notYet_;
        queue_.push_back(leaf);
    }
}
