/*
 * Tests the undo history of page edits. Sequences of inserts, deletes, growth past the end,
 * typing, undo and redo run on a fresh four-page book. The resulting pages are compared as short
 * strings of text, colour and font size. Other tests check that undo redisplays and marks the book
 * edited, and that only the last fifty edits are kept. They also check that clearing the book
 * forgets the history while clearing the change flags does not. Finally, undoing an insert into a
 * full book brings back its dropped last page, and an edit that no longer fits the page count is
 * dropped.
 */
#include "BookFixture.h"
#include "fakes/PageFontEdit.h"

#include <vector>

namespace {

// A page as the tables write it: its text, "@", its background colour; the
// default colour of an inserted page is "w". A page whose font is not the
// one it started with shows the font's size after a "+".
std::u16string Look(const PageStore& store, int page)
{
    std::u16string look = std::u16string(store.PageText(page)) + u"@";
    const int32_t color = store.PageColor(page);
    if (color == store.DefaultColor) {
        look += u"w";
    } else {
        for (char c : std::to_string(color)) {
            look.push_back(static_cast<char16_t>(c));
        }
    }
    // Fonts are compared by size alone, so a change only of name or weight does not show in a
    // look.
    if (store.PageFont(page).Size != store.DefaultFont.Size) {
        look += u"+";
        for (char c : std::to_string(store.PageFont(page).Size)) {
            look.push_back(static_cast<char16_t>(c));
        }
    }
    return look;
}

// Only pages 1 to PageCount are listed; slots beyond the book never affect a comparison.
std::vector<std::u16string> Pages(const PageStore& store)
{
    std::vector<std::u16string> looks;
    for (int page = 1; page <= store.PageCount; ++page) {
        looks.push_back(Look(store, page));
    }
    return looks;
}

// TurnPastEnd grows the book by one page through the display; Type writes text straight into the
// store without going through the editor.
enum class Op { Insert, Delete, TurnPastEnd, Undo, Redo, Type };

// page is used by Insert, Delete and Type, and text only by Type.
struct Step {
    Op op;
    int page = 0;
    std::u16string text = {};
};

// pages holds the looks expected after every step has run; name labels a failing sequence.
struct Sequence {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::u16string> pages;
};

}  // namespace

class PageHistoryTest : public BookFixture {
protected:
    // Four pages "p1".."p4" with colours 1 to 4 and page 2 in a font of
    // 40 points; slot 5, outside the book, holds "p5" in colour 5.
    void MakeBook()
    {
        // The book is cleared first, which also forgets the previous sequence's history, so every
        // sequence starts with nothing to undo.
        book.Store.ClearBook();
        MakePages(4);
        EditPageFont(book.Store, 2, [&](FontSpec& font) { font.Size = 40; });
    }

    void Run(const Step& step)
    {
        PageStore& store = book.Store;
        switch (step.op) {
        case Op::Insert:
            book.Editor.InsertPage(static_cast<int16_t>(step.page));
            break;
        case Op::Delete:
            book.Editor.DeletePage(static_cast<int16_t>(step.page));
            break;
        case Op::TurnPastEnd:
            // Moving to the last opening makes Next ask, and the Yes answer adds a page after the
            // last one.
            store.CurrentPage = static_cast<int16_t>(store.PageCount - 1);
            messages.Answers = {MessageBox::Yes};
            book.Display.TurnPage(TurnCode::Next);
            break;
        case Op::Undo:
            book.History.Undo();
            break;
        case Op::Redo:
            book.History.Redo();
            break;
        case Op::Type:
            // A direct write records no edit, so undo and redo pass over it, as the typing
            // sequences below rely on.
            store.PageText(step.page) = step.text;
            break;
        }
    }
};

TEST_F(PageHistoryTest, SequencesLeaveTheExpectedPagesAndLooks)
{
    const std::vector<std::u16string> start = {u"p1@1", u"p2@2+40", u"p3@3", u"p4@4"};
    // For example, in ANewEditForgetsWhatWasUndone the undone insert is replaced by deleting page
    // 1, so the following Redo finds nothing to redo. In AnAddedPageUndoneLeavesItsSlotAsItWas,
    // undo puts slot 5 back to p5, so adding the page again shows p5 rather than the typed text.
    const Sequence sequences[] = {
        {"InsertUndone", {{Op::Insert, 2}, {Op::Undo}}, start},
        {"InsertUndoneAndRedone",
         {{Op::Insert, 2}, {Op::Undo}, {Op::Redo}},
         {u"p1@1", u"@w", u"p2@2+40", u"p3@3", u"p4@4"}},
        {"DeleteUndoneBringsTextAndLook", {{Op::Delete, 2}, {Op::Undo}}, start},
        {"DeleteUndoneAndRedone",
         {{Op::Delete, 2}, {Op::Undo}, {Op::Redo}},
         {u"p1@1", u"p3@3", u"p4@4"}},
        {"TwoDeletesUndoneInTurn", {{Op::Delete, 3}, {Op::Delete, 2}, {Op::Undo}, {Op::Undo}}, start},
        {"OneOfTwoDeletesUndone",
         {{Op::Delete, 3}, {Op::Delete, 2}, {Op::Undo}},
         {u"p1@1", u"p2@2+40", u"p4@4"}},
        {"TurnPastEndUndone", {{Op::TurnPastEnd}, {Op::Undo}}, start},
        {"TurnPastEndUndoneAndRedone",
         {{Op::TurnPastEnd}, {Op::Undo}, {Op::Redo}},
         {u"p1@1", u"p2@2+40", u"p3@3", u"p4@4", u"p5@5"}},
        {"TextTypedOnAnotherPageStays",
         {{Op::Delete, 2}, {Op::Type, 1, u"새 단어"}, {Op::Undo}},
         {u"새 단어@1", u"p2@2+40", u"p3@3", u"p4@4"}},
        {"TextTypedIntoAnInsertedPageComesBackWithIt",
         {{Op::Insert, 2}, {Op::Type, 2, u"zz受ける"}, {Op::Undo}, {Op::Redo}},
         {u"p1@1", u"zz受ける@w", u"p2@2+40", u"p3@3", u"p4@4"}},
        {"TextTypedIntoAnAddedPageComesBackWithIt",
         {{Op::TurnPastEnd}, {Op::Type, 5, u"café 🍎"}, {Op::Undo}, {Op::Redo}},
         {u"p1@1", u"p2@2+40", u"p3@3", u"p4@4", u"café 🍎@5"}},
        {"AnAddedPageUndoneLeavesItsSlotAsItWas",
         {{Op::TurnPastEnd}, {Op::Type, 5, u"café 🍎"}, {Op::Undo}, {Op::TurnPastEnd}},
         {u"p1@1", u"p2@2+40", u"p3@3", u"p4@4", u"p5@5"}},
        {"MixedEditsUndoneToTheStart",
         {{Op::Insert, 1}, {Op::Delete, 3}, {Op::TurnPastEnd}, {Op::Undo}, {Op::Undo}, {Op::Undo}},
         start},
        {"MixedEditsUndoneAndRedone",
         {{Op::Insert, 1}, {Op::Delete, 3}, {Op::TurnPastEnd}, {Op::Undo}, {Op::Undo}, {Op::Undo},
          {Op::Redo}, {Op::Redo}},
         {u"@w", u"p1@1", u"p3@3", u"p4@4"}},
        {"ANewEditForgetsWhatWasUndone",
         {{Op::Insert, 2}, {Op::Undo}, {Op::Delete, 1}, {Op::Redo}},
         {u"p2@2+40", u"p3@3", u"p4@4"}},
        {"UndoWithNothingDone", {{Op::Undo}, {Op::Redo}}, start},
        {"MoreUndoesThanEdits",
         {{Op::Delete, 4}, {Op::Undo}, {Op::Undo}, {Op::Redo}, {Op::Redo}},
         {u"p1@1", u"p2@2+40", u"p3@3"}},
    };
    for (const Sequence& sequence : sequences) {
        MakeBook();
        for (const Step& step : sequence.steps) {
            Run(step);
        }
        EXPECT_EQ(Pages(book.Store), sequence.pages) << sequence.name;
        EXPECT_GE(book.Store.CurrentPage, 1) << sequence.name;
        // After any sequence the current page must still be a left page with a right page beside
        // it.
        EXPECT_LE(book.Store.CurrentPage, book.Store.PageCount - 1) << sequence.name;
    }
}

TEST_F(PageHistoryTest, UndoShowsThePageThatCameBackAndMarksTheBookChanged)
{
    MakeBook();
    // With current page 3, deleting 3 turns back to 2 and deleting 2 turns back to 1.
    book.Store.CurrentPage = 3;
    book.Editor.DeletePage(3);  // turns back to pages 2 and 3
    book.Editor.DeletePage(2);  // turns back to pages 1 and 2
    // The flags are cleared so that BookEdited below can only come from the undo.
    book.Flags.ClearChangeFlags();

    // The first undo brings back page 2, which is already the right page of the opening 1 and 2,
    // so no turn is needed.
    ASSERT_TRUE(book.History.Undo());
    EXPECT_TRUE(book.Flags.BookEdited);
    EXPECT_EQ(right.Text, u"p2") << "page 2 is shown already";
    // The second undo brings back page 3 and turns to it, so it shows on the left with caption
    // 3/4.
    ASSERT_TRUE(book.History.Undo());
    EXPECT_EQ(book.Store.CurrentPage, 3);
    EXPECT_EQ(left.Text, u"p3");
    EXPECT_EQ(left.Caption, u"3/4");
}

TEST_F(PageHistoryTest, KeepsTheLastFiftyEdits)
{
    MakeBook();
    // 51 inserts on a four-page book; only 50 can be undone, so one inserted page stays and the
    // count ends at 5.
    for (int i = 0; i < 51; ++i) {
        book.Editor.InsertPage(1);
    }
    int undone = 0;
    while (book.History.Undo()) {
        ++undone;
    }
    EXPECT_EQ(undone, 50);
    EXPECT_EQ(book.Store.PageCount, 5) << "the first insert stays";
}

TEST_F(PageHistoryTest, AnotherBookForgetsTheEditsAndASaveDoesNot)
{
    MakeBook();
    book.Editor.InsertPage(1);
    // Clearing the change flags does not touch the history; clearing the book, below, empties it
    // and leaves two pages.
    book.Flags.ClearChangeFlags();  // what a save does to the book's state
    EXPECT_TRUE(book.History.CanUndo());

    book.Store.ClearBook();
    EXPECT_FALSE(book.History.CanUndo());
    EXPECT_FALSE(book.History.Undo());
    EXPECT_EQ(book.Store.PageCount, 2);
}

TEST_F(PageHistoryTest, InsertIntoAFullBookUndoneBringsBackItsLastPage)
{
    // Inserting into this full book drops "last" and its colour 7. Undo restores them, redo
    // inserts the empty page again, and a second undo restores them once more.
    book.Store.PageCount = MaxPages;
    book.Store.PageText(MaxPages) = u"last";
    book.Store.SetPageColor(MaxPages, 7);
    book.Store.PageText(1) = u"first";
    messages.Answers = {MessageBox::Yes};
    book.Editor.InsertPage(1);
    ASSERT_TRUE(book.History.Undo());
    EXPECT_EQ(book.Store.PageCount, MaxPages);
    EXPECT_EQ(book.Store.PageText(1), u"first");
    EXPECT_EQ(book.Store.PageText(MaxPages), u"last");
    EXPECT_EQ(book.Store.PageColor(MaxPages), 7);

    ASSERT_TRUE(book.History.Redo());
    EXPECT_EQ(book.Store.PageText(1), u"");
    EXPECT_EQ(book.Store.PageText(2), u"first");
    ASSERT_TRUE(book.History.Undo());
    EXPECT_EQ(book.Store.PageText(MaxPages), u"last");
}

// An edit that no longer fits the pages (another path changed their count)
// is forgotten rather than moving the wrong pages.
TEST_F(PageHistoryTest, AnEditThatNoLongerFitsIsForgotten)
{
    MakeBook();
    // Turning to the last opening and answering Yes to Next adds page 5, which the history
    // records.
    book.Display.TurnPage(TurnCode::Last);
    messages.Answers = {MessageBox::Yes};
    book.Display.TurnPage(TurnCode::Next);  // page 5 added
    book.Store.PageCount = 4;               // taken away behind the history's back
    EXPECT_FALSE(book.History.Undo());
    EXPECT_FALSE(book.History.CanUndo());
    EXPECT_EQ(book.Store.PageCount, 4);
}
