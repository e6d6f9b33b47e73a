/*
 * Drives one review round for the open book. Start loads the book's progress and builds a round of
 * the leaves due today. Answer moves the current leaf in the schedule and saves the whole progress
 * at once, and BarText reports the round's counts or the next due day. The store, file and clock
 * are held by reference, so they must outlive the session. WordPageNow reads the round's current
 * leaf, so it needs a started round that is not done.
 */
#include "practice/PracticeSession.h"

#include <algorithm>

#include "core/PageStore.h"
#include "practice/PracticeClock.h"
#include "practice/ProgressFile.h"

namespace {

// to_string gives only ASCII digits and a minus sign, so widening each char one to one gives the
// same text in UTF-16.
std::u16string Digits(int number)
{
    std::u16string text;
    for (const char c : std::to_string(number)) {
        text.push_back(static_cast<char16_t>(c));
    }
    return text;
}

}  // namespace

PracticeSession::PracticeSession(const PageStore& store, ProgressFile& file, const PracticeClock& clock)
    : store_(store), file_(file), clock_(clock)
{
}

void PracticeSession::Start(const std::u16string& bookFileName, PracticeSide side, uint64_t seed)
{
    ProgressFile::Loaded loaded = file_.Load(bookFileName);
    bookFileName_ = bookFileName;
    progress_ = std::move(loaded.Leaves);
    wasReset_ = loaded.WasReset;
    saveFailed_ = false;
    side_ = side;
    // today_ is fixed here, so a round that runs past midnight keeps scheduling its answers on the
    // day it began.
    today_ = clock_.Today();
    round_ = Round::Start(Leaves::OfBook(store_), progress_, side, today_, seed);
}

int PracticeSession::WordPageNow() const
{
    const Leaf& leaf = round_->Current();
    const int last = store_.PageCount - 1;
    // The leaf is still on its old page if that page's texts still give its key. Otherwise each
    // odd page up to last is searched, and the first match wins when two leaves share the same
    // texts.
    if (leaf.WordPage <= last && Leaves::KeyAt(store_, leaf.WordPage) == leaf.Key) {
        return leaf.WordPage;
    }
    for (int page = 1; page <= last; page += 2) {
        if (Leaves::KeyAt(store_, page) == leaf.Key) {
            return page;
        }
    }
    // Gone from the book: shown where it stood, as near as the book allows.
    return std::min(leaf.WordPage, last);
}

void PracticeSession::Answer(bool known)
{
    if (!round_ || round_->IsDone()) {
        return;
    }
    const uint64_t key = round_->Current().Key;
    const LeafRecord* before = progress_.Find(side_, key);
    // A leaf never answered has no record, so it starts from a default LeafRecord.
    progress_.Set(side_, key, Schedule::Answer(before ? *before : LeafRecord{}, known, today_));
    round_->Answer(known);
    // The reset notice lasts only until the first answer.
    wasReset_ = false;
    // A failed save shows on the bar, but the answer still stands in memory and the round goes on.
    saveFailed_ = !file_.Save(bookFileName_, progress_);
}

std::u16string PracticeSession::BarText() const
{
    std::u16string text;
    if (!round_) {
        return text;
    }
    if (round_->IsDone()) {
        text = u"今日の分は終わりました。";
        if (const std::optional<PracticeDay> next = progress_.NextDueAfter(side_, today_)) {
            // For example, a leaf due three days after today gives 次は 3 日後.
            text += u"次は " + Digits(*next - today_) + u" 日後";
        }
    } else {
        text = u"残り " + Digits(round_->Remaining()) + u" ・ 覚えた " + Digits(round_->Known()) + u" ・ まだ "
               + Digits(round_->NotYet());
    }
    if (wasReset_) {
        text += u"（進み具合はリセットされました）";
    }
    if (saveFailed_) {
        text += u"（進み具合を保存できません）";
    }
    return text;
}
