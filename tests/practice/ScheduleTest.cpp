/*
 * Checks the two rules of Schedule: Answer gives a leaf's new box and due day after a known or
 * not-yet answer, and IsDue tells whether a record, or the lack of one, is to be asked on a given
 * day.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "practice/Schedule.h"

namespace {

// Each expected day is built as an offset from this fixed day.
constexpr PracticeDay Today = 20000;

struct Step {
    const char* name;
    LeafRecord before;
    bool known;
    LeafRecord after;
};

// Known moves a leaf up one box, to wait 1, 2, 4, ... 64 days; box 8 is the
// top; not yet puts it back in box 1, due the same day.
const Step Steps[] = {
    {"NewLeafKnown", {1, 0}, true, {2, Today + 1}},
    {"Box2Known", {2, Today}, true, {3, Today + 2}},
    {"Box3Known", {3, Today}, true, {4, Today + 4}},
    {"Box4Known", {4, Today}, true, {5, Today + 8}},
    {"Box5Known", {5, Today}, true, {6, Today + 16}},
    {"Box6Known", {6, Today}, true, {7, Today + 32}},
    {"Box7Known", {7, Today}, true, {8, Today + 64}},
    {"Box8KnownStays", {8, Today - 3}, true, {8, Today + 64}},
    {"NewLeafNotYet", {1, 0}, false, {1, Today}},
    {"Box5NotYet", {5, Today - 1}, false, {1, Today}},
    {"Box8NotYet", {8, Today}, false, {1, Today}},
};

void PrintTo(const Step& step, std::ostream* out) { *out << step.name; }

class ScheduleStep : public ::testing::TestWithParam<Step> {};

TEST_P(ScheduleStep, MovesTheLeaf)
{
    const Step& step = GetParam();
    // Answer returns the new record rather than changing the one passed in. The wait counts from
    // Today and not from the old due day: a new leaf with day 0 still lands on Today + 1, and
    // Box8KnownStays starts three days late.
    EXPECT_EQ(Schedule::Answer(step.before, step.known, Today), step.after);
}

INSTANTIATE_TEST_SUITE_P(Answers, ScheduleStep, ::testing::ValuesIn(Steps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScheduleDue, NeverPractisedAndDayComeAreDueLaterNot)
{
    const LeafRecord yesterday{3, Today - 1};
    const LeafRecord today{1, Today};
    const LeafRecord tomorrow{2, Today + 1};
    // A null record stands for a leaf never practised and is always due. A record is due once its
    // day is on or before today.
    EXPECT_TRUE(Schedule::IsDue(nullptr, Today));
    EXPECT_TRUE(Schedule::IsDue(&yesterday, Today));
    EXPECT_TRUE(Schedule::IsDue(&today, Today));
    EXPECT_FALSE(Schedule::IsDue(&tomorrow, Today));
}

}  // namespace
