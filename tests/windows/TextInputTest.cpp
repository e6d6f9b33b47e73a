#include "WindowFixture.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QTextCursor>

namespace {

class TextInputTest : public WindowFixture {
protected:
    void SetUp() override
    {
        ShowTenPagesAtFive();
    }

    static bool Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(target, &press);
        return press.isAccepted();
    }

    static void Type(QWidget* target, const QString& text)
    {
        for (const QChar c : text) {
            Key(target, Qt::Key_unknown, Qt::NoModifier, QString(c));
        }
    }

    static void PutCursor(PageWindow& window, int position, int anchorBack = 0)
    {
        QTextCursor cursor = window.txtMain->textCursor();
        cursor.setPosition(position);
        if (anchorBack > 0) {
            cursor.setPosition(position - anchorBack, QTextCursor::KeepAnchor);
        }
        window.txtMain->setTextCursor(cursor);
    }
};

TEST_F(TextInputTest, TypingWritesTheSlotBackAndMarksTheBook)
{
    EXPECT_FALSE(book.Flags.BookEdited);  // the pages shown are the slots' own texts
    PutCursor(right, 2);
    Type(right.txtMain, QStringLiteral("単語"));
    EXPECT_EQ(book.Store.PageText(6), u"p6単語");
    EXPECT_EQ(book.Store.PageText(5), u"p5");
    EXPECT_EQ(book.Store.PageCount, 10);
    EXPECT_TRUE(book.Flags.BookEdited);

    // Text that a plain-text view would alter goes in and comes back unchanged.
    book.Flags.BookEdited = false;
    book.Store.PageText(5) = u"a\u00A0b\nc";
    book.Display.ShowPages();
    PutCursor(left, 0);
    Type(left.txtMain, QStringLiteral("x"));
    EXPECT_EQ(book.Store.PageText(5), u"xa\u00A0b\nc");
}

// The box shows some characters as paragraph breaks; each comes back as
// itself after edits on both sides of it and beside it, so that a saved page
// is never split by a character that was in the file.
TEST_F(TextInputTest, CharactersTheBoxShowsAsBreaksComeBackAsThemselves)
{
    struct Case {
        const char* name;
        char16_t character;
    };
    const Case cases[] = {
        {"line separator", u'\u2028'},      {"paragraph separator", u'\u2029'},
        {"noncharacter FDD0", u'\uFDD0'},   {"noncharacter FDD1", u'\uFDD1'},
        {"line tabulation", u'\u000B'},     {"form feed", u'\u000C'},
        {"next line", u'\u0085'},           {"object replacement", u'\uFFFC'},
        {"carriage return", u'\r'},         {"line feed", u'\n'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        book.Store.PageText(5) = std::u16string(u"ab") + c.character + u"cd";
        book.Display.ShowPages();
        // A new font lays the text out afresh without changing it.
        left.txtMain->ShowFont(QFont(QStringLiteral("Serif"), 30), false);
        PutCursor(left, 0);
        Type(left.txtMain, QStringLiteral("x"));
        PutCursor(left, 6);
        Type(left.txtMain, QStringLiteral("y"));
        EXPECT_EQ(book.Store.PageText(5), std::u16string(u"xab") + c.character + u"cdy");
        // Deleting the letter before it and typing one after it.
        PutCursor(left, 3);
        Key(left.txtMain, Qt::Key_Backspace);
        PutCursor(left, 3);
        Type(left.txtMain, QStringLiteral("z"));
        EXPECT_EQ(book.Store.PageText(5), std::u16string(u"xa") + c.character + u"zcdy");
    }
}

TEST_F(TextInputTest, PastedLineBreaksBecomeBlanks)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("one\r\ntwo\rthree\nfour"));
    PutCursor(left, 2);
    left.txtMain->paste();
    EXPECT_EQ(book.Store.PageText(5), u"p5one two three four");
    EXPECT_EQ(left.txtMain->blockCount(), 1);
}

TEST_F(TextInputTest, EnterNeverBreaksTheLine)
{
    book.Store.PageText(5) = u"abcdef";
    book.Display.ShowPages();
    struct Case {
        Qt::KeyboardModifiers modifiers;
        int selected;  // characters selected before the cursor at 4
        const char16_t* after;
    };
    const Case cases[] = {
        {Qt::NoModifier, 0, u"abcdef"},
        {Qt::NoModifier, 2, u"abef"},
        {Qt::ShiftModifier, 2, u"abef"},
        {Qt::KeypadModifier, 0, u"abcdef"},
        {Qt::AltModifier, 2, u"abcdef"},
        {Qt::ControlModifier, 2, u"abcdef"},
    };
    for (const Case& c : cases) {
        book.Store.PageText(5) = u"abcdef";
        book.Display.ShowPages();
        PutCursor(left, 4, c.selected);
        Key(left.txtMain, Qt::Key_Return, c.modifiers, QStringLiteral("\r"));
        EXPECT_EQ(book.Store.PageText(5), c.after);
        EXPECT_EQ(left.txtMain->blockCount(), 1);
    }
}

TEST_F(TextInputTest, TabMovesToTheOtherPage)
{
    QApplication::setActiveWindow(&left);
    left.txtMain->setFocus();
    EXPECT_TRUE(Key(left.txtMain, Qt::Key_Tab));
    EXPECT_EQ(right.focusWidget(), right.txtMain);
    EXPECT_TRUE(Key(right.txtMain, Qt::Key_Backtab, Qt::ShiftModifier));
    EXPECT_EQ(left.focusWidget(), left.txtMain);
    EXPECT_EQ(book.Store.PageText(5), u"p5");
    EXPECT_EQ(book.Store.PageText(6), u"p6");
}

TEST_F(TextInputTest, CommandKeysAreWithheldFromTheText)
{
    PutCursor(left, 0);
    messages.Answers = {MessageBox::Ok};
    Key(left.txtMain, Qt::Key_Delete);
    // Page 5 is gone, the view turned back, and page 4 kept its first letter.
    EXPECT_EQ(book.Store.PageCount, 9);
    EXPECT_EQ(Shown(left), "p4");
    EXPECT_EQ(book.Store.PageText(4), u"p4");

    PutCursor(right, 1);
    Key(right.txtMain, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(book.Store.CurrentPage, 5);
    EXPECT_EQ(right.txtMain->textCursor().selectedText(), QString());

    Key(right.txtMain, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(actions.Calls, std::vector<std::string>{"Save"});

    // An ordinary key still edits: the right page now shows the old page 7.
    PutCursor(right, 1);
    Key(right.txtMain, Qt::Key_Backspace);
    EXPECT_EQ(book.Store.PageText(6), u"7");
}

// Insert typed in the right page gives the keyboard to the new empty page
// on the left. Ctrl+Z there first undoes the typing, as in any text box, and
// takes the inserted page back only once the box has nothing left to undo;
// Ctrl+Shift+Z brings the page back.
TEST_F(TextInputTest, TypingUndoComesBeforePageUndo)
{
    QApplication::setActiveWindow(&right);
    right.txtMain->setFocus();
    Key(right.txtMain, Qt::Key_Insert);
    EXPECT_EQ(book.Store.PageCount, 11);
    EXPECT_EQ(left.focusWidget(), left.txtMain);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &left);
    Type(left.txtMain, QStringLiteral("zz受ける"));
    EXPECT_EQ(book.Store.PageText(5), u"zz受ける");

    EXPECT_TRUE(Key(left.txtMain, Qt::Key_Z, Qt::ControlModifier));
    EXPECT_EQ(book.Store.PageCount, 11) << "the typing goes first";
    EXPECT_NE(book.Store.PageText(5), u"zz受ける");
    for (int press = 0; press < 5 && book.Store.PageCount == 11; ++press) {
        Key(left.txtMain, Qt::Key_Z, Qt::ControlModifier);
    }
    EXPECT_EQ(book.Store.PageCount, 10);
    EXPECT_EQ(book.Store.PageText(5), u"p5");
    EXPECT_EQ(book.Store.PageText(6), u"p6");

    Key(left.txtMain, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(book.Store.PageCount, 11);
    EXPECT_EQ(book.Store.PageText(6), u"p5");
}

TEST_F(TextInputTest, KeysWorkWhileTheCoverShows)
{
    left.CloseBook();
    Key(left.opbSplash, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    EXPECT_FALSE(left.IsBookOpen());
    // Typing into the page under the cover changes nothing.
    Type(left.txtMain, QStringLiteral("zz"));
    Key(left.txtMain, Qt::Key_Delete);
    EXPECT_EQ(book.Store.PageText(5), u"p5");
    EXPECT_EQ(book.Store.PageCount, 10);

    Key(left.opbSplash, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(left.IsBookOpen());
    EXPECT_EQ(left.Twips().Left, 2595);
    Key(left.txtMain, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(left.IsBookOpen());
    Key(left.opbSplash, Qt::Key_Escape);
    EXPECT_EQ(actions.Calls, std::vector<std::string>{"End"});
}

}  // namespace
