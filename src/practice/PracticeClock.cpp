/*
 * Gives practice's today as the day count of the local date, plus a shift in days. The constructor
 * reads the shift from the environment once, through DaysAhead, and each Today call adds it, so
 * changing the variable later does not move a clock that is already made.
 */
#include "practice/PracticeClock.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr int SecondsADay = 24 * 60 * 60;
// Keeps the shift within ±3,000,000 days, so that a huge value such as 99999999 gives no shift at
// all.
constexpr int FarestShift = 3'000'000;

}  // namespace

SystemPracticeClock::SystemPracticeClock()
    : daysAhead_(DaysAhead(std::getenv("CARDTSUZURI_PRACTICE_DAYS_AHEAD")))
{
}

int SystemPracticeClock::DaysAhead(const char* value)
{
    if (value == nullptr) {
        return 0;
    }
    const char* end = value + std::strlen(value);
    int days = 0;
    // from_chars takes a leading minus but no plus and no spaces, and the whole text must be the
    // number: "3" gives 3, while "3 days", "+3" or "" give 0.
    const auto [stop, error] = std::from_chars(value, end, days);
    if (error != std::errc() || stop != end || days < -FarestShift || days > FarestShift) {
        return 0;
    }
    return days;
}

PracticeDay SystemPracticeClock::Today() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The local date's own day count: the seconds since the epoch as the
    // local clock shows them.
    const long long localSeconds = static_cast<long long>(now) + local.tm_gmtoff;
    // The division truncates toward zero, so a moment one second before the epoch would count as
    // day 0; stepping back one puts it on day -1, the day it really falls in.
    long long day = localSeconds / SecondsADay;
    if (localSeconds < 0 && localSeconds % SecondsADay != 0) {
        --day;
    }
    return static_cast<PracticeDay>(day + daysAhead_);
}
