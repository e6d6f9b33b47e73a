/*
 * Drives PracticeSession over a six-leaf book in a PageStore, with a clock fixed by hand and a
 * ProgressFile under a temporary state folder. Each answer is written to the progress file at
 * once. A later Start offers only the leaves whose day has come. The bar text gives the remaining,
 * known and not-yet counts, plus a note when progress was reset or cannot be saved. In HideRight
 * rounds the word pages are the odd pages 1 to 11. Free-standing tests check the progress file's
 * name and the parsing of the clock's day shift.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/PageStore.h"
#include "platform/PosixFileLayer.h"
#include "practice/PracticeClock.h"
#include "practice/PracticeSession.h"
#include "practice/ProgressFile.h"
#include "storage/TempFolder.h"

namespace {

class FixedClock : public PracticeClock {
public:
    // Tests move to a later day by raising Day.
    PracticeDay Today() const override { return Day; }
    PracticeDay Day = 20000;
};

const std::u16string BookName = u"/books/単語帳.txt";

class SessionTest : public ::testing::Test {
protected:
    SessionTest()
    {
        store.SetDefaults();
        store.ClearBook();
        const std::vector<std::u16string> texts = {u"un", u"一", u"deux", u"二", u"trois", u"三",
                                                   u"quatre", u"四", u"cinq", u"五", u"six", u"六"};
        // Twelve pages make six leaves. PageCount is int16_t, hence the cast.
        store.PageCount = static_cast<int16_t>(texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            store.PageText(static_cast<int>(i) + 1) = texts[i];
        }
        // State names a folder that does not exist yet, so tests can see whether anything creates
        // it.
        folders.State = temp.File("state");
    }

    // Relative to the temporary folder: the book's file name plus .practice in the practice folder
    // under state. The book's own folder plays no part.
    std::string ProgressPath() const { return "state/practice/単語帳.txt.practice"; }

    // Answers 2, 1, 2, 1, ... until the round is done.
    void AnswerAlternately(PracticeSession& session)
    {
        bool known = true;
        while (!session.IsDone()) {
            session.Answer(known);
            known = !known;
        }
    }

    std::set<int> WordPagesOfRound(PracticeSession& session)
    {
        std::set<int> pages;
        // Every leaf is answered known, so none comes back and the loop ends after one pass.
        while (!session.IsDone()) {
            pages.insert(session.WordPageNow());
            session.Answer(true);
        }
        return pages;
    }

    TempFolder temp;
    ProgramFolders folders;
    PosixFileLayer files;
    PageStore store;
    FixedClock clock;
};

TEST_F(SessionTest, ARoundAnsweredKnownNotYetInTurnEndsWithTheCounts)
{
    ProgressFile file(files, folders);
    PracticeSession session(store, file, clock);
    session.Start(BookName, PracticeSide::HideRight, 7);
    EXPECT_EQ(session.BarText(), u"残り 6 ・ 覚えた 0 ・ まだ 0");
    session.Answer(true);
    session.Answer(false);
    // The known leaf leaves the round and the not-yet leaf stays in it, so only the known one
    // lowers the remaining count, from 6 to 5.
    EXPECT_EQ(session.BarText(), u"残り 5 ・ 覚えた 1 ・ まだ 1");
    AnswerAlternately(session);
    // 2,1,2,1,... over six leaves: every leaf known once, five "まだ" on the way.
    EXPECT_EQ(session.Current().Known(), 6);
    EXPECT_EQ(session.Current().NotYet(), 5);
    // The known leaves are now in box 2, one day away, so the finished round reports 1 day.
    EXPECT_EQ(session.BarText(), u"今日の分は終わりました。次は 1 日後");
}

TEST_F(SessionTest, TheNextStartOffersOnlyTheLeavesDue)
{
    ProgressFile file(files, folders);
    PracticeSession session(store, file, clock);
    session.Start(BookName, PracticeSide::HideRight, 1);
    EXPECT_EQ(WordPagesOfRound(session), (std::set<int>{1, 3, 5, 7, 9, 11}));

    // Every leaf was answered known and is due tomorrow, so a second Start on the same day opens
    // an empty round.
    session.Start(BookName, PracticeSide::HideRight, 2);
    EXPECT_TRUE(session.IsDone()) << "nothing is due the same day";
    EXPECT_EQ(session.BarText(), u"今日の分は終わりました。次は 1 日後");

    ++clock.Day;
    session.Start(BookName, PracticeSide::HideRight, 3);
    // One day later, all six leaves are due again.
    EXPECT_EQ(session.Current().Remaining(), 6);
    // Three known again (box 3, two days), then the round is left.
    std::set<int> known;
    for (int i = 0; i < 3; ++i) {
        known.insert(session.WordPageNow());
        session.Answer(true);
    }
    session.End();

    // On the next day the three leaves moved to box 3 still wait a day, while the three left
    // unanswered in box 2 are overdue and come back.
    ++clock.Day;
    session.Start(BookName, PracticeSide::HideRight, 4);
    std::set<int> expected = {1, 3, 5, 7, 9, 11};
    for (int page : known) {
        expected.erase(page);
    }
    EXPECT_EQ(WordPagesOfRound(session), expected);

    // The other way has progress of its own.
    session.Start(BookName, PracticeSide::HideLeft, 5);
    // HideLeft records are kept apart from HideRight ones, so all six leaves are new on that side.
    EXPECT_EQ(session.Current().Remaining(), 6);
}

TEST_F(SessionTest, EveryAnswerIsWrittenAtOnce)
{
    ProgressFile file(files, folders);
    PracticeSession session(store, file, clock);
    session.Start(BookName, PracticeSide::HideRight, 1);
    // Start only reads; the state folder first appears with the first answer's write.
    EXPECT_FALSE(temp.Exists("state")) << "starting writes nothing";
    const uint64_t key = session.Current().Current().Key;
    session.Answer(true);
    const std::optional<Progress> written = Progress::Read(temp.Read(ProgressPath()));
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->Size(), 1u);
    // A box 1 leaf answered known moves to box 2, due one day after the fixed day.
    EXPECT_EQ(*written->Find(PracticeSide::HideRight, key), (LeafRecord{2, clock.Day + 1}));
}

TEST_F(SessionTest, ADamagedFileStartsAfreshAndSaysSoOnce)
{
    // Puts a file that Read rejects at the exact path the session will use.
    std::filesystem::create_directories(temp.Path() / "state/practice");
    temp.Write(ProgressPath(), "cardtsuzuri practice 1\nR garbage\n");
    ProgressFile file(files, folders);
    PracticeSession session(store, file, clock);
    session.Start(BookName, PracticeSide::HideRight, 1);
    // A damaged file counts as no progress, so all six leaves are offered.
    EXPECT_EQ(session.Current().Remaining(), 6);
    EXPECT_EQ(session.BarText(), u"残り 6 ・ 覚えた 0 ・ まだ 0（進み具合はリセットされました）");
    session.Answer(true);
    // The reset note shows only until the next answer, and that answer writes a readable file over
    // the damaged one.
    EXPECT_EQ(session.BarText(), u"残り 5 ・ 覚えた 1 ・ まだ 0");
    EXPECT_TRUE(Progress::Read(temp.Read(ProgressPath())).has_value());
}

TEST_F(SessionTest, AMissingFileIsNewWithoutAWord)
{
    ProgressFile file(files, folders);
    PracticeSession session(store, file, clock);
    session.Start(BookName, PracticeSide::HideRight, 1);
    // A progress file that does not exist is an empty progress and adds no note to the bar.
    EXPECT_EQ(session.BarText(), u"残り 6 ・ 覚えた 0 ・ まだ 0");
}

TEST_F(SessionTest, AnUnwritableStateFolderKeepsTheRoundGoingAndSaysSo)
{
    // A plain file named state makes creating the practice folder beneath it fail.
    temp.Write("state", "a file where the folder should be");
    ProgressFile file(files, folders);
    PracticeSession session(store, file, clock);
    session.Start(BookName, PracticeSide::HideRight, 1);
    session.Answer(true);
    // The answer still counts in the round; only the note tells that it was not saved.
    EXPECT_EQ(session.BarText(), u"残り 5 ・ 覚えた 1 ・ まだ 0（進み具合を保存できません）");
}

TEST_F(SessionTest, ALeafMovedByAnInsertIsShownWhereItWentTo)
{
    ProgressFile file(files, folders);
    PracticeSession session(store, file, clock);
    session.Start(BookName, PracticeSide::HideRight, 1);
    const int before = session.WordPageNow();
    const std::u16string word(store.PageText(before));
    // Two pages in front of every leaf.
    store.PageCount = static_cast<int16_t>(store.PageCount + 2);
    // Copies from the top down so that no page is overwritten before it has been moved; pages 1
    // and 2 are then free for the new leaf.
    for (int page = store.PageCount; page > 2; --page) {
        store.PageText(page) = store.PageText(page - 2);
    }
    store.PageText(1) = u"neuf";
    store.PageText(2) = u"九";
    // Asked after the insert, WordPageNow finds the shown leaf two pages further on, still holding
    // the same word.
    EXPECT_EQ(session.WordPageNow(), before + 2);
    EXPECT_EQ(store.PageText(session.WordPageNow()), word);
}

TEST(ProgressFileName, IsTheBooksFileNameInThePracticeFolder)
{
    PosixFileLayer files;
    ProgramFolders folders;
    folders.State = u"/home/u/.local/state/cardtsuzuri";
    const ProgressFile file(files, folders);
    EXPECT_EQ(file.PathFor(u"/media/sync/Deutsch.txt"),
              "/home/u/.local/state/cardtsuzuri/practice/Deutsch.txt.practice");
    // Only the book's file name counts, so books with the same name in different folders share one
    // progress file.
    EXPECT_EQ(file.PathFor(u"/elsewhere/Deutsch.txt"), file.PathFor(u"/media/sync/Deutsch.txt"));
    const std::string longName = file.PathFor(u"/b/" + std::u16string(250, u'x'));
    // A 250-character name gives the folder, then 16 characters, then the 9 of .practice, so the
    // long name itself does not appear in the path.
    EXPECT_EQ(longName.size(), std::string("/home/u/.local/state/cardtsuzuri/practice/").size() + 16 + 9);
    folders.State.clear();
    // With State cleared, there is no folder to put the file in and PathFor gives an empty path.
    EXPECT_EQ(ProgressFile(files, folders).PathFor(u"/b/a.txt"), "");
}

TEST(PracticeClockShift, TakesWholeDaysOnly)
{
    // Only a whole signed number that fits is taken as a shift. A null, empty, fractional or
    // overflowing value gives no shift.
    EXPECT_EQ(SystemPracticeClock::DaysAhead(nullptr), 0);
    EXPECT_EQ(SystemPracticeClock::DaysAhead("1"), 1);
    EXPECT_EQ(SystemPracticeClock::DaysAhead("-2"), -2);
    EXPECT_EQ(SystemPracticeClock::DaysAhead("1.5"), 0);
    EXPECT_EQ(SystemPracticeClock::DaysAhead(""), 0);
    EXPECT_EQ(SystemPracticeClock::DaysAhead("99999999999"), 0);
}

}  // namespace
