/*
 * Drives KeyCommand through key, shift state and open-book flag, and checks the static IsCommand
 * against what Run does. Run's effects land in two places. Named actions go to a recording
 * KeyActions, while page turns, Insert and Delete change the fixture's book directly. Questions
 * from Delete, full-book Insert and turns past the end are answered from the fixture's queued
 * message box answers. Further tests cover undo and redo, the practice sheet's reveal keys, which
 * page gets the keyboard after a new page appears, and a busy CommandGate that keeps a key out of
 * the text without running it.
 */
#include "core/KeyCommand.h"

#include <string>
#include <vector>

#include "core/BookFixture.h"
#include "core/CommandGate.h"

namespace {

// Appends one name per call to Calls, in call order, so a test can see both which action ran and
// that only one did. IsSheetOn reports SheetOn, which only the Space and Enter test turns on.
class RecordingKeyActions : public KeyActions {
public:
    void NewBook() override { Calls.push_back("New"); }
    void OpenBook() override { Calls.push_back("Open"); }
    void SaveBook() override { Calls.push_back("Save"); }
    void End() override { Calls.push_back("End"); }
    void OpenCover() override { Calls.push_back("OpenCover"); }
    void CloseCover() override { Calls.push_back("CloseCover"); }
    void OpenFind() override { Calls.push_back("Find"); }
    void FindAgain(bool forward) override { Calls.push_back(forward ? "FindNext" : "FindPrevious"); }
    void ToggleSheet(bool hideLeft) override { Calls.push_back(hideLeft ? "SheetLeft" : "SheetRight"); }
    void StartRound(bool hideLeft) override { Calls.push_back(hideLeft ? "RoundLeft" : "RoundRight"); }
    void Reveal() override { Calls.push_back("Reveal"); }
    void SaveAsList() override { Calls.push_back("SaveList"); }
    bool IsSheetOn() const override { return SheetOn; }
    void Speak() override { Calls.push_back("Speak"); }
    void SwitchPracticeSpeech() override { Calls.push_back("SwitchPracticeSpeech"); }
    std::vector<std::string> Calls;
    bool SheetOn = false;
};

// Every test starts from ten pages with page 5 current. actions is declared before keys, so it is
// already built when keys takes a reference to it.
class KeyCommandTest : public BookFixture {
protected:
    KeyCommandTest() { MakePages(10, 5); }

    RecordingKeyActions actions;
    KeyCommand keys{book, actions};
};

// These are int16_t copies, so rows can add them, as in CtrlShift + Alt or Ctrl + Alt.
constexpr int16_t Shift = ShiftState::Shift;
constexpr int16_t Ctrl = ShiftState::Ctrl;
constexpr int16_t Alt = ShiftState::Alt;
constexpr int16_t CtrlShift = ShiftState::CtrlShift;

// What a key did: an action of KeyActions, or the current page after it, or
// the page count after Insert/Delete.
struct KeyCase {
    int16_t key;
    int16_t shift;
    // Passed to both IsCommand and Run as whether the book is open; many rows appear twice to show
    // that the other state turns the key off.
    bool open;
    const char* action;  // "" when no action is expected
    int currentPage;      // 5 when the key turns nothing
    int pageCount;        // 10 when the key edits nothing
};

// From page 5 of 10: Ctrl+Shift+Left/Right turns one page (to 4 or 6), and Ctrl+Left/Right turns a
// leaf of two (to 3 or 7). Ctrl+Up/Down jump to 1 or 9. Insert makes 11 pages. Delete makes 9
// pages and leaves page 4 current.
const KeyCase keyCases[] = {
    {VirtualKey::Escape, 0, true, "End", 5, 10},
    {VirtualKey::Escape, CtrlShift + Alt, false, "End", 5, 10},
    {VirtualKey::Left, CtrlShift, true, "", 4, 10},
    {VirtualKey::Left, Ctrl, true, "", 3, 10},
    {VirtualKey::Right, CtrlShift, true, "", 6, 10},
    {VirtualKey::Right, Ctrl, true, "", 7, 10},
    {VirtualKey::Up, Ctrl, true, "", 1, 10},
    {VirtualKey::Down, Ctrl, true, "", 9, 10},
    {VirtualKey::Up, CtrlShift, true, "CloseCover", 5, 10},
    {VirtualKey::Down, CtrlShift, false, "OpenCover", 5, 10},
    {VirtualKey::N, Ctrl, true, "New", 5, 10},
    {VirtualKey::O, Ctrl, true, "Open", 5, 10},
    {VirtualKey::S, Ctrl, true, "Save", 5, 10},
    {VirtualKey::Insert, 0, true, "", 5, 11},
    {VirtualKey::F, Ctrl, true, "Find", 5, 10},
    {VirtualKey::F3, 0, true, "FindNext", 5, 10},
    {VirtualKey::F3, Shift, true, "FindPrevious", 5, 10},
    {VirtualKey::F9, 0, true, "Speak", 5, 10},
    {VirtualKey::F9, 0, false, "Speak", 5, 10},
    {VirtualKey::F9, Shift, true, "SwitchPracticeSpeech", 5, 10},
    {VirtualKey::F9, Shift, false, "SwitchPracticeSpeech", 5, 10},
    {VirtualKey::F9, Ctrl, true, "", 5, 10},
    {VirtualKey::Insert, Shift, true, "", 5, 11},
    {VirtualKey::Insert, Ctrl, true, "", 5, 11},
    {VirtualKey::I, Ctrl, true, "", 5, 11},
    {VirtualKey::Delete, Shift, true, "", 4, 9},
    {VirtualKey::Delete, Alt, true, "", 4, 9},
    // Rows that need the other state, or another shift state, do nothing.
    {VirtualKey::Down, CtrlShift, true, "", 5, 10},
    {VirtualKey::Up, CtrlShift, false, "", 5, 10},
    {VirtualKey::Left, Ctrl, false, "", 5, 10},
    {VirtualKey::N, Ctrl, false, "", 5, 10},
    {VirtualKey::Insert, 0, false, "", 5, 10},
    {VirtualKey::I, Ctrl, false, "", 5, 10},
    {VirtualKey::I, 0, true, "", 5, 10},
    {VirtualKey::I, CtrlShift, true, "", 5, 10},
    {VirtualKey::Delete, 0, false, "", 5, 10},
    {VirtualKey::Left, Ctrl + Alt, true, "", 5, 10},
    {VirtualKey::N, Alt, true, "", 5, 10},
    {VirtualKey::S, Shift, true, "", 5, 10},
    {VirtualKey::S, CtrlShift, true, "", 5, 10},
    // Finding needs the book open, and F3 takes Shift alone.
    {VirtualKey::F, Ctrl, false, "", 5, 10},
    {VirtualKey::F3, 0, false, "", 5, 10},
    {VirtualKey::F3, Shift, false, "", 5, 10},
    {VirtualKey::F, 0, true, "", 5, 10},
    {VirtualKey::F, CtrlShift, true, "", 5, 10},
    {VirtualKey::F3, Ctrl, true, "", 5, 10},
    {VirtualKey::Left, 0, true, "", 5, 10},
    {112 /* F1 */, 0, true, "", 5, 10},
    {34 /* Page Down */, 0, true, "", 5, 10},
    {VirtualKey::Tab, 0, true, "", 5, 10},
    {VirtualKey::Enter, 0, true, "", 5, 10},
    // Practice: the sheet and rounds, on the open book only; Space and Enter
    // are no commands without the sheet.
    {VirtualKey::F5, 0, true, "SheetRight", 5, 10},
    {VirtualKey::E, CtrlShift, true, "SaveList", 5, 10},
    // Ctrl+E moves the text box's caret to the end of the line on X11.
    {VirtualKey::E, Ctrl, true, "", 5, 10},
    {VirtualKey::E, CtrlShift, false, "", 5, 10},
    {VirtualKey::F5, Shift, true, "SheetLeft", 5, 10},
    {VirtualKey::F6, 0, true, "RoundRight", 5, 10},
    {VirtualKey::F6, Shift, true, "RoundLeft", 5, 10},
    {VirtualKey::F5, 0, false, "", 5, 10},
    {VirtualKey::F6, 0, false, "", 5, 10},
    {VirtualKey::F5, Ctrl, true, "", 5, 10},
    {VirtualKey::F6, CtrlShift, true, "", 5, 10},
    {VirtualKey::Space, 0, true, "", 5, 10},
};

// The main menu's keys belong to the page they are typed into, not to the
// dispatcher's table: they run no row of it.
TEST(KeyCommandMenuKeyTest, MenuKeyAndShiftF10OnlyOpenTheMainMenu)
{
    struct Case {
        int16_t key;
        int16_t shift;
        bool menu;
    };
    const Case cases[] = {
        {VirtualKey::Apps, 0, true},      {VirtualKey::Apps, Shift, true},
        {VirtualKey::Apps, Ctrl, true},   {VirtualKey::F10, Shift, true},
        {VirtualKey::F10, 0, false},      {VirtualKey::F10, CtrlShift, false},
        {VirtualKey::F10, Shift + Alt, false}, {112 /* F1 */, Shift, false},
    };
    // Apps counts under any shift state, but F10 counts only with Shift alone. None of these keys
    // is a command, even with the book open.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " shift " << c.shift);
        EXPECT_EQ(KeyCommand::IsMainMenuKey(c.key, c.shift), c.menu);
        EXPECT_FALSE(KeyCommand::IsCommand(c.key, c.shift, true));
    }
}

// Each row rebuilds the ten pages and clears the recorded calls, so rows cannot affect one
// another; the queued Ok answers Delete's question.
TEST_F(KeyCommandTest, EachCombinationRunsItsRowOnly)
{
    for (const KeyCase& c : keyCases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " shift " << c.shift
                                        << (c.open ? " open" : " closed"));
        MakePages(10, 5);
        actions.Calls.clear();
        messages.Answers = {MessageBox::Ok};  // Delete's question

        // A row counts as a command exactly when it names an action or moves away from page 5 or
        // from ten pages. For example, Insert with no shift makes 11 pages, so it counts, while
        // Tab changes nothing, so it does not.
        const bool expectCommand = std::string(c.action) != "" || c.currentPage != 5
            || c.pageCount != 10;
        // The static check and the real run must agree on every row, because the check decides
        // whether the key is kept out of the text.
        EXPECT_EQ(KeyCommand::IsCommand(c.key, c.shift, c.open), expectCommand);
        EXPECT_EQ(keys.Run(c.key, c.shift, c.open), expectCommand);

        const std::vector<std::string> expected =
            std::string(c.action).empty() ? std::vector<std::string>{}
                                          : std::vector<std::string>{c.action};
        EXPECT_EQ(actions.Calls, expected);
        EXPECT_EQ(book.Store.CurrentPage, c.currentPage);
        EXPECT_EQ(book.Store.PageCount, c.pageCount);
    }
}

// Insert puts an empty page at the current page 5 and pushes the old page 5 to 6. The left window
// shows the new empty page and the right window shows p5. Only BookEdited is raised, not
// PageInserted.
TEST_F(KeyCommandTest, InsertAndDeleteWorkOnTheLeftPageAndMarkTheBookEdited)
{
    keys.Run(VirtualKey::Insert, 0, true);
    EXPECT_TRUE(book.Store.PageText(5).empty());
    EXPECT_EQ(book.Store.PageText(6), u"p5");
    EXPECT_EQ(left.Text, u"");
    EXPECT_EQ(right.Text, u"p5");
    EXPECT_TRUE(book.Flags.BookEdited);
    EXPECT_FALSE(book.Flags.PageInserted);

    book.Flags.BookEdited = false;
    messages.Answers = {MessageBox::Ok};
    // Delete removes the empty current page, so p5 comes back to page 5 and the count returns to
    // 10.
    keys.Run(VirtualKey::Delete, 0, true);
    EXPECT_EQ(book.Store.PageCount, 10);
    EXPECT_EQ(book.Store.PageText(5), u"p5");
    EXPECT_TRUE(book.Flags.BookEdited);
    EXPECT_FALSE(book.Flags.PageDeleted);
}

// A declined Delete and a refused Delete both leave BookEdited false, so a delete that removes
// nothing never marks the book.
TEST_F(KeyCommandTest, DeclinedDeleteIsNoEdit)
{
    messages.Answers = {MessageBox::Cancel};
    keys.Run(VirtualKey::Delete, 0, true);
    EXPECT_EQ(book.Store.PageCount, 10);
    EXPECT_FALSE(book.Flags.BookEdited);

    MakePages(2, 1);
    keys.Run(VirtualKey::Delete, 0, true);  // refused at two pages
    EXPECT_FALSE(book.Flags.BookEdited);
}

// The book is made full by setting the count to MaxPages. No leaves the last page as it was. Yes
// shifts pages up, so the page before it takes the last slot and the old last page is dropped. The
// count stays MaxPages either way.
TEST_F(KeyCommandTest, InsertIntoAFullBookIsAnEditOnlyWhenAnsweredYes)
{
    MakePages(MaxPages - 1, 5);
    book.Store.PageCount = MaxPages;
    const struct {
        int answer;
        bool edited;
        const char16_t* lastPage;
    } cases[] = {{MessageBox::No, false, u"p32766"}, {MessageBox::Yes, true, u"p32765"}};
    for (const auto& c : cases) {
        book.Flags.ClearChangeFlags();
        messages.Answers = {c.answer};
        keys.Run(VirtualKey::Insert, 0, true);
        EXPECT_EQ(book.Flags.BookEdited, c.edited) << c.answer;
        EXPECT_EQ(book.Store.PageText(MaxPages), c.lastPage);
        EXPECT_EQ(book.Store.PageCount, MaxPages);
    }
}

// A leaf turn from page 9 of 10 asks two questions; answering No to both leaves page 9 current.
TEST_F(KeyCommandTest, LeafForwardAtTheEndAsksTwice)
{
    MakePages(10, 9);
    messages.Answers = {MessageBox::No, MessageBox::No};
    keys.Run(VirtualKey::Right, Ctrl, true);
    EXPECT_EQ(messages.Boxes.size(), 2u);
    EXPECT_EQ(book.Store.CurrentPage, 9);
}

// With the sheet on, only unshifted Space or Enter on the open book calls Reveal. The fourth
// argument of IsCommand tells the static check that the sheet is on.
TEST_F(KeyCommandTest, UnderTheSheetSpaceAndEnterRevealAndTheDigitsStayFree)
{
    actions.SheetOn = true;
    const struct {
        int16_t key;
        int16_t shift;
        bool open;
        bool reveals;
    } cases[] = {
        {VirtualKey::Space, 0, true, true},   {VirtualKey::Enter, 0, true, true},
        {VirtualKey::Space, Shift, true, false}, {VirtualKey::Enter, Ctrl, true, false},
        {VirtualKey::Space, 0, false, false}, {'1', 0, true, false}, {'2', 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " shift " << c.shift);
        actions.Calls.clear();
        EXPECT_EQ(KeyCommand::IsCommand(c.key, c.shift, c.open, true), c.reveals);
        EXPECT_EQ(keys.Run(c.key, c.shift, c.open), c.reveals);
        EXPECT_EQ(actions.Calls, c.reveals ? std::vector<std::string>{"Reveal"} : std::vector<std::string>{});
    }
    // Esc on a page stays the End command.
    actions.Calls.clear();
    keys.Run(VirtualKey::Escape, 0, true);
    EXPECT_EQ(actions.Calls, std::vector<std::string>{"End"});
}

// Ctrl+Z takes back the last page edit and Ctrl+Shift+Z makes it again; with
// nothing to take back the keys are still the program's, never typing.
TEST_F(KeyCommandTest, UndoAndRedoKeysTakeBackPageEdits)
{
    // With nothing to undo or redo, both keys still return true and change no page.
    EXPECT_TRUE(keys.Run(VirtualKey::Z, Ctrl, true));
    EXPECT_TRUE(keys.Run(VirtualKey::Z, CtrlShift, true));
    EXPECT_EQ(book.Store.PageCount, 10);

    // This makes two edits: Insert adds an empty page at 5, then Delete removes that same page.
    // The first Ctrl+Z brings back the empty page, the second takes the insert back to ten pages,
    // and Ctrl+Shift+Z makes the insert again, giving 11 pages.
    keys.Run(VirtualKey::Insert, 0, true);
    messages.Answers = {MessageBox::Ok};
    keys.Run(VirtualKey::Delete, 0, true);
    EXPECT_EQ(book.Store.PageText(5), u"p5") << "the empty page went";
    EXPECT_TRUE(keys.Run(VirtualKey::Z, Ctrl, true));
    EXPECT_EQ(book.Store.PageText(5), u"");
    EXPECT_TRUE(keys.Run(VirtualKey::Z, Ctrl, true));
    EXPECT_EQ(book.Store.PageText(5), u"p5");
    EXPECT_EQ(book.Store.PageCount, 10);
    EXPECT_TRUE(keys.Run(VirtualKey::Z, CtrlShift, true));
    EXPECT_EQ(book.Store.PageText(5), u"");
    EXPECT_EQ(book.Store.PageCount, 11);

    // Z is a command only with Ctrl or Ctrl+Shift.
    for (const int16_t shift : {int16_t(0), Shift, Alt, int16_t(Ctrl + Alt)}) {
        EXPECT_FALSE(KeyCommand::IsCommand(VirtualKey::Z, shift, true)) << shift;
    }
    EXPECT_FALSE(keys.Run(VirtualKey::Z, Ctrl, false)) << "the closed book takes no page edits";
    EXPECT_EQ(book.Store.PageCount, 11);
}

// The keyboard goes to the page the user writes next: the page Insert made,
// the page a turn made past the end, and after a leaf turn the first page it
// made, which is the left one when it made two.
TEST_F(KeyCommandTest, TheKeyboardGoesToThePageJustMade)
{
    // Both page fakes write to one log with their own prefix. lastTaken returns the side of the
    // last entry ending in "Keyboard", or "none" if there is none, and it clears the log for the
    // next case.
    std::vector<std::string> log;
    left.SharedLog = right.SharedLog = &log;
    left.Prefix = "left ";
    right.Prefix = "right ";
    const auto lastTaken = [&] {
        std::string last = "none";
        for (const std::string& entry : log) {
            if (entry.ends_with("Keyboard")) {
                last = entry.substr(0, entry.find(' '));
            }
        }
        log.clear();
        return last;
    };
    struct Case {
        const char* name;
        int current;
        int16_t key;
        int16_t shift;
        const char* taken;
    };
    const Case cases[] = {
        {"Insert", 5, VirtualKey::Insert, 0, "left"},
        {"page turn past the end", 9, VirtualKey::Right, CtrlShift, "right"},
        {"leaf turn making two pages", 9, VirtualKey::Right, Ctrl, "left"},
        {"leaf turn making one page", 8, VirtualKey::Right, Ctrl, "right"},
        {"turn inside the book", 5, VirtualKey::Right, Ctrl, "none"},
        {"Delete", 5, VirtualKey::Delete, 0, "none"},
    };
    for (const Case& c : cases) {
        MakePages(10, c.current);
        log.clear();
        // Two Yes answers cover the questions a turn past the end asks, and Delete's question.
        messages.Answers = {MessageBox::Yes, MessageBox::Yes};
        keys.Run(c.key, c.shift, true);
        EXPECT_EQ(lastTaken(), c.taken) << c.name;
    }
}

// While another command waits, a command key is still kept out of the text
// but runs nothing.
TEST_F(KeyCommandTest, ABusyGateRefusesTheCommandButKeepsTheKey)
{
    // gated holds a pointer to gate. Inside gate.Run, both Escape and Ctrl+Right return true, so
    // the key stays out of the text, but End is not called and page 5 stays current. Tab is no
    // command, so it returns false.
    CommandGate gate;
    KeyCommand gated{book, actions, &gate};
    bool ranInside = true;
    gate.Run([&] {
        ranInside = gated.Run(VirtualKey::Escape, 0, true) && gated.Run(VirtualKey::Right, Ctrl, true);
    });
    EXPECT_TRUE(ranInside);
    EXPECT_TRUE(actions.Calls.empty());
    EXPECT_EQ(book.Store.CurrentPage, 5);
    EXPECT_FALSE(gated.Run(VirtualKey::Tab, 0, true));

    // Once the gate's command has ended, Escape runs End again.
    EXPECT_TRUE(gated.Run(VirtualKey::Escape, 0, true));
    EXPECT_EQ(actions.Calls, std::vector<std::string>{"End"});
}

}  // namespace
