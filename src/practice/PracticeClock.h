#pragma once

#include "practice/Schedule.h"

// Today, for the schedule; tests give their own.
class PracticeClock {
public:
    virtual ~PracticeClock() = default;
    virtual PracticeDay Today() const = 0;
};

// The system's date in the user's time zone. As a testing aid the
// environment variable CARDTSUZURI_PRACTICE_DAYS_AHEAD (a whole number of
// days, may be negative) moves practice's today, and nothing else's, so
// that a test can start a round "on the next day".
class SystemPracticeClock : public PracticeClock {
public:
    SystemPracticeClock();
    PracticeDay Today() const override;

    // The shift a value of the variable gives; 0 for anything that is no
    // whole number of at most a few thousand years.
    static int DaysAhead(const char* value);

private:
    int daysAhead_ = 0;
};
