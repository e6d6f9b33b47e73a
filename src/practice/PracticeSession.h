#pragma once

#include <optional>
#include <string>

#include "practice/Progress.h"
#include "practice/Round.h"

class PageStore;
class PracticeClock;
class ProgressFile;

// A review round over the open book and the progress it writes: the round
// is started from the book's leaves and the book's progress, every answer
// moves its leaf in the schedule and is written at once.
class PracticeSession {
public:
    PracticeSession(const PageStore& store, ProgressFile& file, const PracticeClock& clock);

    // Reads the book's progress afresh (another book may have opened since)
    // and starts a round of its leaves due today.
    void Start(const std::u16string& bookFileName, PracticeSide side, uint64_t seed);
    void End() { round_.reset(); }

    bool InRound() const { return round_.has_value(); }
    bool IsDone() const { return round_ && round_->IsDone(); }
    PracticeSide Side() const { return side_; }
    const Round& Current() const { return *round_; }

    // The page holding the word of the leaf to show: where the leaf stood
    // at the start, or where it went if pages were inserted or deleted.
    int WordPageNow() const;

    void Answer(bool known);

    // What the practice bar says.
    std::u16string BarText() const;

private:
    const PageStore& store_;
    ProgressFile& file_;
    const PracticeClock& clock_;
    std::u16string bookFileName_;
    Progress progress_;
    std::optional<Round> round_;
    PracticeSide side_ = PracticeSide::HideRight;
    PracticeDay today_ = 0;
    bool wasReset_ = false;
    bool saveFailed_ = false;
};
