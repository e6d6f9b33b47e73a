/*
 * Runs Lifecycle's start and end paths against a ProgramSteps fake that logs each call it gets.
 * Because LoadSettings writes a default colour into the shared book, a page's colour shows whether
 * pages were set up before or after the settings were read. Ending is checked for each answer to
 * the save question, and for a save that fails. ChangeFlags is tested on its own, one flag at a
 * time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Book.h"
#include "core/Lifecycle.h"
#include "core/ProgramSteps.h"
#include "fakes/RecordingMessageBox.h"

namespace {

// LoadSettings sets the book's DefaultColor to 0x0000FF, which is what lets tests check the order
// of setup and settings through PageColor.
class RecordingSteps : public ProgramSteps {
public:
    explicit RecordingSteps(Book& book) : book_(book) {}
    void SetBookFileName(const std::u16string& name) override { Log("SetBookFileName"); Name = name; }
    void NameNewBook() override { Log("NameNewBook"); }
    void StoreDialogFileName() override { Log("StoreDialogFileName"); }
    void SetOpenWithoutDialog() override { Log("SetOpenWithoutDialog"); }
    void LoadSettings() override
    {
        Log("LoadSettings");
        book_.Store.DefaultColor = 0x0000FF;
    }
    void SaveSettings() override { Log("SaveSettings"); }
    void OpenBook() override { Log("OpenBook"); }
    bool SaveBook() override
    {
        Log("SaveBook");
        return SaveSucceeds;
    }
    void ShowLeftWindow() override { Log("ShowLeftWindow"); }
    void CloseWindows() override { Log("CloseWindows"); }
    void RemoveTrayIcon() override { Log("RemoveTrayIcon"); }
    void CloseDummyWindow() override { Log("CloseDummyWindow"); }
    void EndProcess() override { Log("EndProcess"); }

    std::vector<std::string> Calls;
    bool SaveSucceeds = true;
    std::u16string Name;

private:
    void Log(const char* call) { Calls.push_back(call); }
    Book& book_;
};

// Members are built in declaration order, so messages exists before book takes it, book exists
// before steps, and lifecycle gets all three.
class LifecycleTest : public ::testing::Test {
protected:
    RecordingMessageBox messages;
    Book book{messages};
    RecordingSteps steps{book};
    Lifecycle lifecycle{book, messages, steps};
};

}  // namespace

TEST_F(LifecycleTest, StartWithABookClearsBeforeTheSettingsAreRead)
{
    // The argument, quotes included, goes to SetBookFileName unchanged. The book is opened only
    // after LoadSettings.
    lifecycle.Main(u"\"/home/u/words.txt\"");
    EXPECT_EQ(steps.Calls, (std::vector<std::string>{"SetBookFileName", "StoreDialogFileName",
                                                     "SetOpenWithoutDialog", "LoadSettings",
                                                     "OpenBook", "ShowLeftWindow"}));
    EXPECT_EQ(steps.Name, u"\"/home/u/words.txt\"");
    EXPECT_EQ(book.Store.PageColor(100), 0x00FFFFFF) << "slots keep the built-in colour";
}

TEST_F(LifecycleTest, StartWithoutABookReadsTheSettingsFirst)
{
    // With an empty argument, the settings are read before the new book is named, so its pages
    // take the colour from the settings; the new book has two pages.
    lifecycle.Main(u"");
    EXPECT_EQ(steps.Calls, (std::vector<std::string>{"LoadSettings", "NameNewBook",
                                                     "StoreDialogFileName", "ShowLeftWindow"}));
    EXPECT_EQ(book.Store.PageColor(100), 0x0000FF) << "slots take the colour of the settings";
    EXPECT_EQ(book.Store.PageCount, 2);
}

TEST_F(LifecycleTest, EndAsksOnlyWhenSomethingChanged)
{
    const std::vector<std::string> ending = {"SaveSettings", "CloseWindows", "RemoveTrayIcon",
                                             "CloseDummyWindow", "EndProcess"};
    // An unchanged book ends with no message box and runs the whole ending sequence.
    EXPECT_TRUE(lifecycle.mnu_End_Click());
    EXPECT_TRUE(messages.Boxes.empty());
    EXPECT_EQ(steps.Calls, ending);

    const struct {
        int Answer;
        bool Ends;
        bool Saves;
    } cases[] = {{MessageBox::Cancel, false, false}, {MessageBox::No, true, false},
                 {MessageBox::Yes, true, true}};
    // Cancel returns false and runs no step, No ends without saving, and Yes saves and then ends.
    // Each case shows exactly one box, with style 3.
    for (const auto& c : cases) {
        steps.Calls.clear();
        messages.Boxes.clear();
        book.Flags.BookEdited = true;
        messages.Answers = {c.Answer};
        EXPECT_EQ(lifecycle.mnu_End_Click(), c.Ends);
        ASSERT_EQ(messages.Boxes.size(), 1u);
        EXPECT_EQ(messages.Boxes[0].Text, u"ファイルが変更されています。変更を保存しますか？");
        EXPECT_EQ(messages.Boxes[0].Style, 3);
        std::vector<std::string> expected;
        if (c.Saves) {
            expected.push_back("SaveBook");
        }
        if (c.Ends) {
            expected.insert(expected.end(), ending.begin(), ending.end());
        }
        EXPECT_EQ(steps.Calls, expected) << c.Answer;
        EXPECT_TRUE(book.Flags.BookEdited) << "only a save clears the flags";
    }
}

TEST(ChangeFlagsTest, EveryFlagCountsAndClearingClearsAll)
{
    // A pointer to each flag member lets the loop raise one flag at a time on a fresh ChangeFlags.
    bool ChangeFlags::*const all[] = {
        &ChangeFlags::PageInserted,     &ChangeFlags::PageDeleted,     &ChangeFlags::OddFontChanged,
        &ChangeFlags::EvenFontChanged,  &ChangeFlags::ThisFontChanged, &ChangeFlags::AllFontChanged,
        &ChangeFlags::OddColorChanged,  &ChangeFlags::EvenColorChanged,
        &ChangeFlags::ThisColorChanged, &ChangeFlags::AllColorChanged, &ChangeFlags::BookEdited};
    for (auto flag : all) {
        ChangeFlags flags;
        flags.*flag = true;
        EXPECT_TRUE(flags.Any());
        flags.ClearChangeFlags();
        EXPECT_FALSE(flags.Any());
    }
}

// When the save the user asked for fails, the call returns false after SaveBook alone, and the
// change flag stays raised.
TEST_F(LifecycleTest, EndStopsWhenTheAskedForSaveFails)
{
    book.Flags.PageInserted = true;
    steps.SaveSucceeds = false;
    messages.Answers = {MessageBox::Yes};
    EXPECT_FALSE(lifecycle.mnu_End_Click());
    EXPECT_EQ(steps.Calls, std::vector<std::string>{"SaveBook"});
    EXPECT_TRUE(book.Flags.PageInserted);
}
