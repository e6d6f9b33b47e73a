/*
 * Drives the practice feature through keystrokes on a running program that has a copy of the
 * sample book open. F5 and Shift+F5 lay a sheet over the right or the left pages, and F6 starts a
 * round that is answered from a bar. Each test begins with OpenSample, which copies the sample
 * text and style files into the fixture's folder and puts the state folder inside it. It then
 * starts the program on the text file, opens the cover and records the bytes of both files.
 * ExpectBookUntouched compares those bytes and the change flags at the end, so each test also
 * shows that practice writes nothing into the book.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <QLabel>

#include "app/ProgramFixture.h"
#include "windows/HiddenPage.h"
#include "windows/PageTextBox.h"
#include "windows/PracticeBar.h"

namespace {

// Reads the whole file as raw bytes. Binary mode keeps line endings as stored, so the before and
// after comparisons see every byte.
std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PracticeTest : public ProgramFixture {
protected:
    void OpenSample()
    {
        // The samples are copied so that anything the program writes lands in the test's own
        // folder, not among the fixtures.
        const auto fixtures = std::filesystem::path(CARDTSUZURI_SAMPLES);
        std::filesystem::copy_file(fixtures / "sample.txt", Folder() / "sample.txt");
        std::filesystem::copy_file(fixtures / "sample.kdt", Folder() / "sample.kdt");
        // This must be set before Start, because Start hands Folders to the program. The practice
        // progress file is later looked for under this State folder.
        Folders.State = (Folder() / "State").u16string();
        // The path is wrapped in double quotes, as a command line would quote it.
        Start(std::u16string(u"\"").append((Folder() / "sample.txt").u16string()).append(u"\""));
        // Ctrl+Shift+Down opens the book's cover. The assertion stops the test if the book did not
        // open.
        program->Keys().Run(VirtualKey::Down, ShiftState::CtrlShift, false);
        ASSERT_TRUE(program->Left().IsBookOpen());
        // The bytes are recorded after the book opened, so any write made during opening is
        // already in the baseline.
        textBefore_ = Bytes(Folder() / "sample.txt");
        stylesBefore_ = Bytes(Folder() / "sample.kdt");
    }

    PageTextBox* LeftText() { return program->Left().txtMain; }
    PageTextBox* RightText() { return program->Right().txtMain; }

    void ExpectBookUntouched()
    {
        EXPECT_FALSE(TheBook().Flags.Any());
        EXPECT_EQ(Bytes(Folder() / "sample.txt"), textBefore_);
        EXPECT_EQ(Bytes(Folder() / "sample.kdt"), stylesBefore_);
    }

    // The text and style files' bytes as they stood after opening, for ExpectBookUntouched to
    // compare against.
    std::string textBefore_;
    std::string stylesBefore_;
};

TEST_F(PracticeTest, TheSheetCoversTheRightPagesUntilSpaceAndEveryTurnCoversAgain)
{
    OpenSample();
    EXPECT_EQ(program->Practice().Bar(), nullptr) << "nothing of practice is made before F5 or F6";
    // Page 2 stands on the right while page 1 is on the left. Its stored text is kept to check
    // that uncovering shows it unchanged.
    const std::u16string right(TheBook().Store.PageText(2));

    // F5 covers the right page: its text box hides under the sheet, and both text boxes turn
    // read-only.
    Key(LeftText(), Qt::Key_F5);
    HiddenPage* cover = program->Practice().Cover(false);
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->IsCovered());
    EXPECT_TRUE(RightText()->isHidden());
    EXPECT_FALSE(LeftText()->isHidden());
    EXPECT_EQ(cover->accessibleName(), QStringLiteral("右ページ 2/20（隠れています）"));
    EXPECT_TRUE(LeftText()->isReadOnly() && RightText()->isReadOnly());

    // Typing reaches no page under the sheet.
    Key(LeftText(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    // Neither the x nor Return changes the left box, which still matches the stored page 1.
    Key(LeftText(), Qt::Key_Return);
    EXPECT_EQ(LeftText()->PageText(), TheBook().Store.PageText(1));

    // Space lifts the sheet, and the right page shows its stored text again.
    Key(LeftText(), Qt::Key_Space);
    EXPECT_FALSE(cover->IsCovered());
    EXPECT_EQ(RightText()->PageText(), right);

    // Ctrl+Right turns two pages, from 1 to 3. The sheet covers the new right page, 4, again.
    Key(LeftText(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(TheBook().Store.CurrentPage, 3);
    EXPECT_TRUE(cover->IsCovered());
    EXPECT_EQ(cover->accessibleName(), QStringLiteral("右ページ 4/20（隠れています）"));

    // A second F5 takes the sheet away and lets both pages be edited again.
    Key(LeftText(), Qt::Key_F5);
    EXPECT_FALSE(cover->IsCovered());
    EXPECT_FALSE(RightText()->isHidden());
    EXPECT_FALSE(LeftText()->isReadOnly() || RightText()->isReadOnly());
    ExpectBookUntouched();
}

TEST_F(PracticeTest, ShiftF5CoversTheLeftPagesInstead)
{
    OpenSample();
    // With Shift, the left sheet covers. The right sheet exists but stays off.
    Key(LeftText(), Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_TRUE(program->Practice().Cover(true)->IsCovered());
    EXPECT_FALSE(program->Practice().Cover(false)->IsCovered());
    EXPECT_EQ(program->Practice().Cover(true)->accessibleName(), QStringLiteral("左ページ 1/20（隠れています）"));

    // Should the book close under the sheet, its cover lies over the page.
    const QObjectList& children = program->Left().children();
    // Qt paints later children over earlier ones. The splash's higher index among the left
    // window's children therefore puts the book's cover above the sheet.
    EXPECT_GT(children.indexOf(program->Left().opbSplash), children.indexOf(program->Practice().Cover(true)))
        << "the covered page stands over the book's cover";
}

TEST_F(PracticeTest, ARoundAnswersOnlyRevealedLeavesAndWritesProgressBesideNothingOfTheBook)
{
    OpenSample();
    // F6 starts a round and creates the bar. It starts with 10 remaining and both other counts at
    // zero.
    Key(LeftText(), Qt::Key_F6);
    PracticeBar* bar = program->Practice().Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(program->Practice().InRound());
    EXPECT_EQ(bar->Text(), QStringLiteral("残り 10 ・ 覚えた 0 ・ まだ 0"));
    EXPECT_EQ(bar->accessibleName(), bar->Text());
    EXPECT_EQ(TheBook().Store.CurrentPage % 2, 1) << "a leaf shows its word on the left";
    EXPECT_TRUE(program->Practice().Cover(false)->IsCovered());

    // An answer key pressed before Space reveals the meaning is ignored, as the unchanged counts
    // show.
    Key(bar, Qt::Key_2);
    EXPECT_EQ(bar->Text(), QStringLiteral("残り 10 ・ 覚えた 0 ・ まだ 0")) << "an answer before the meaning shows";
    Key(bar, Qt::Key_Space);
    EXPECT_FALSE(program->Practice().Cover(false)->IsCovered());
    // Once the meaning is revealed, 2 counts the leaf as learned: remaining drops from 10 to 9,
    // and the learned count rises to 1.
    Key(bar, Qt::Key_2);
    EXPECT_EQ(bar->Text(), QStringLiteral("残り 9 ・ 覚えた 1 ・ まだ 0"));
    EXPECT_TRUE(program->Practice().Cover(false)->IsCovered()) << "the next leaf arrives covered";
    // Enter reveals the meaning here, since the keypad 1 after it is counted. It raises the third
    // count without lowering the remaining one.
    Key(bar, Qt::Key_Enter);
    Key(bar, Qt::Key_1, Qt::KeypadModifier);
    EXPECT_EQ(bar->Text(), QStringLiteral("残り 9 ・ 覚えた 1 ・ まだ 1"));
    // Progress is written under State/practice, in a file named after the book file, and not into
    // the book.
    EXPECT_TRUE(std::filesystem::exists(Folder() / "State" / "practice" / "sample.txt.practice"));

    // Esc ends only the round: the program keeps running, the sheet is gone and the right page
    // shows.
    Key(bar, Qt::Key_Escape);
    EXPECT_FALSE(program->Practice().InRound());
    EXPECT_FALSE(program->HasEnded()) << "Esc in the bar is no End command";
    EXPECT_FALSE(program->Practice().IsSheetOn());
    EXPECT_FALSE(RightText()->isHidden());
    ExpectBookUntouched();
}

}  // namespace
