#pragma once

#include <cstdint>

// Days counted from 1970-01-01 in the user's own time zone: a leaf falls
// due at the start of a day, not at the hour it was answered.
using PracticeDay = int32_t;

// Where a leaf stands: its box (1 to 8) and the first day it is due again.
struct LeafRecord {
    uint8_t Box = 1;
    PracticeDay DueDay = 0;

    bool operator==(const LeafRecord&) const = default;
};

// The boxes of a Leitner schedule: a leaf known moves up a box and waits
// twice as long as in the box below; a leaf not yet known starts again in
// box 1, which is due the same day.
namespace Schedule {

inline constexpr uint8_t FirstBox = 1;
inline constexpr uint8_t LastBox = 8;

// The days a leaf in the box waits: 0, 1, 2, 4, 8, 16, 32, 64.
int WaitDays(uint8_t box);

// The leaf after an answer given today.
LeafRecord Answer(const LeafRecord& before, bool known, PracticeDay today);

// Unknown leaves (never practised) are due.
bool IsDue(const LeafRecord* record, PracticeDay today);

}  // namespace Schedule
