#pragma once

#include "practice/Leaves.h"

// The red sheet laid over one side of the book: the page under it shows no
// text until the learner reveals it, and every page turned to arrives
// covered again.
class Sheet {
public:
    bool IsOn() const { return on_; }
    PracticeSide Side() const { return side_; }

    void LayOn(PracticeSide side)
    {
        on_ = true;
        side_ = side;
        revealed_ = false;
    }
    void TakeAway() { on_ = false; }
    void Reveal() { revealed_ = on_; }
    // A leaf shown anew, by a turn or by a round.
    void CoverAgain() { revealed_ = false; }

    // Whether the left (or right) page's text is covered now.
    bool Covers(bool leftPage) const
    {
        const bool sideCovered = leftPage == (side_ == PracticeSide::HideLeft);
        return on_ && !revealed_ && sideCovered;
    }
    bool IsRevealed() const { return on_ && revealed_; }

private:
    bool on_ = false;
    bool revealed_ = false;
    PracticeSide side_ = PracticeSide::HideRight;
};
