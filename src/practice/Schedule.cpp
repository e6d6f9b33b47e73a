/*
 * Computes a leaf's next box and due day from one answer: known moves up one box, capped at the
 * last, and unknown returns to box 1.
 */
#include "practice/Schedule.h"

#include <algorithm>

namespace Schedule {

int WaitDays(uint8_t box)
{
    const uint8_t kept = std::clamp(box, FirstBox, LastBox);
    // Out-of-range boxes are clamped first, so box 0 acts as box 1 and waits 0 days, and box 5
    // waits 1 << 3 = 8 days.
    return kept == FirstBox ? 0 : 1 << (kept - 2);
}

LeafRecord Answer(const LeafRecord& before, bool known, PracticeDay today)
{
    LeafRecord after;
    after.Box = known ? static_cast<uint8_t>(std::min<int>(before.Box + 1, LastBox)) : FirstBox;
    after.DueDay = today + WaitDays(after.Box);
    return after;
}

bool IsDue(const LeafRecord* record, PracticeDay today)
{
    return record == nullptr || record->DueDay <= today;
}

}  // namespace Schedule
