/*
 * Tests the Qt-backed message box by building QtMessageBox with a callback that receives the
 * configured QMessageBox, reads what it would show, and returns the button code that plays the
 * user's press. Show turns a style value into the box's buttons and icon, hands the box to that
 * callback, and turns the returned code into a MessageBox answer. The last test drives the same
 * QtMessageBox indirectly, through a Book, a KeyCommand and PageCommands. This checks the wording,
 * the accessible description and the placement flag of the delete question.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QMessageBox>
#include <QPushButton>

#include "MenusFixture.h"
#include "core/Book.h"
#include "core/KeyCommand.h"
#include "menus/DialogPlacement.h"
#include "menus/MenuTarget.h"
#include "menus/PageCommands.h"
#include "menus/QtMessageBox.h"

namespace {

// One row per style: the value passed to Show, the buttons and icon the box must carry, the press
// the callback returns, and the answer Show must give back.
struct BoxCase {
    int Style;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::Icon Icon;
    int Pressed;   // what the user does, -1 closing the box by its frame
    // When the press is -1, the answer depends on the style: Ok for OkOnly, No for YesNo and
    // Cancel for YesNoCancel, as the rows below expect.
    int Answer;
};

// Styles add a button set and an icon flag, so OkCancel + Exclamation must yield Ok|Cancel with
// the Warning icon, and a style without an icon flag yields NoIcon.
const BoxCase Cases[] = {
    {MessageBox::OkOnly, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, MessageBox::Ok},
    {MessageBox::OkOnly + MessageBox::Exclamation, QMessageBox::Ok, QMessageBox::Warning, -1, MessageBox::Ok},
    {MessageBox::OkCancel + MessageBox::Exclamation, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning,
     QMessageBox::Cancel, MessageBox::Cancel},
    {MessageBox::YesNo + MessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
     QMessageBox::Yes, MessageBox::Yes},
    {MessageBox::YesNo + MessageBox::Exclamation, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning, -1,
     MessageBox::No},
    {MessageBox::YesNoCancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoIcon,
     QMessageBox::No, MessageBox::No},
    {MessageBox::YesNoCancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoIcon, -1,
     MessageBox::Cancel},
};

TEST(QtMessageBoxTest, ButtonsIconsTitleAndAnswers)
{
    // QMessageBox is a widget, so a QApplication must exist before any box is built.
    TestApplication();
    for (const BoxCase& c : Cases) {
        SCOPED_TRACE(c.Style);
        QString title, text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The callback copies what the box carries into locals captured by reference and returns
        // the scripted press of the current row.
        QtMessageBox boxes(nullptr, [&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            buttons = box.standardButtons();
            icon = box.icon();
            return c.Pressed;
        });
        // The text contains markup and must reach the box unchanged, and the title must be the
        // same for every style.
        EXPECT_EQ(boxes.Show(u"本文 <b>そのまま</b>", c.Style), c.Answer);
        EXPECT_EQ(title, QStringLiteral("カード綴"));
        EXPECT_EQ(text, QStringLiteral("本文 <b>そのまま</b>"));
        EXPECT_EQ(buttons, c.Buttons);
        EXPECT_EQ(icon, c.Icon);
    }
}

// Enter answers a question with its first button, as on Windows: Yes, never
// No, which for the end question would throw the changes away.
TEST(QtMessageBoxTest, EnterPressesTheFirstButton)
{
    TestApplication();
    const struct {
        int Style;
        QMessageBox::StandardButton Default;
    } cases[] = {
        {MessageBox::OkOnly, QMessageBox::Ok},
        {MessageBox::OkCancel + MessageBox::Exclamation, QMessageBox::Ok},
        {MessageBox::YesNo + MessageBox::Question, QMessageBox::Yes},
        {MessageBox::YesNoCancel + MessageBox::Exclamation, QMessageBox::Yes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Style);
        QMessageBox::StandardButton pressed = QMessageBox::NoButton;
        QtMessageBox boxes(nullptr, [&](QMessageBox& box) {
            // The box is shown before its buttons are read, so the default flag is read as it
            // stands on a displayed box.
            box.show();
            for (QAbstractButton* button : box.buttons()) {
                auto* push = qobject_cast<QPushButton*>(button);
                // Only a push button marked default counts; if none is marked, pressed stays
                // NoButton and the expectation below fails.
                if (push != nullptr && push->isDefault()) {
                    pressed = box.standardButton(button);
                }
            }
            box.hide();
            // Returning the default button makes Show answer as Enter would.
            return static_cast<int>(pressed);
        });
        boxes.Show(u"質問", c.Style);
        EXPECT_EQ(pressed, c.Default);
    }
}

// Every key action is empty, so KeyCommand can reach the Book's delete question without opening,
// saving, searching or speaking anything.
class NoKeyActions : public KeyActions {
public:
    void NewBook() override {}
    void OpenBook() override {}
    void SaveBook() override {}
    void End() override {}
    void OpenCover() override {}
    void CloseCover() override {}
    void OpenFind() override {}
    void FindAgain(bool) override {}
    void Speak() override {}
    void SwitchPracticeSpeech() override {}
};

// The Delete question names the page that OK removes on a line under the
// designed text, and tells a screen reader the same as its description; the
// box is placed clear of the book. The Delete
// key removes the left page whichever page it was typed in; the menu's item
// removes the page its menu was opened from.
TEST(QtMessageBoxTest, DeleteQuestionShowsWhichPageGoes)
{
    TestApplication();
    QString text, description;
    bool clearOfBook = false;
    // Every box is answered with Cancel, so neither Delete removes a page; the page count is
    // checked at the end.
    QtMessageBox boxes(nullptr, [&](QMessageBox& box) {
        text = box.text();
        clearOfBook = box.property(DialogPlacement::ClearOfBook).toBool();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box);
        // queryAccessibleInterface can give null; the description then stays empty and the
        // comparisons fail.
        description = face != nullptr ? face->text(QAccessible::Description) : QString();
        return static_cast<int>(QMessageBox::Cancel);
    });
    Book book{boxes};
    book.Store.SetDefaults();
    book.Store.ClearBook();
    // With three pages and page 2 current, the left page is 2/3 and the right page is 3/3, which
    // is what the two questions below must name.
    book.Store.PageCount = 3;
    book.Store.CurrentPage = 2;
    book.Store.PageText(2) = u"りんご";
    book.Store.PageText(3) = u"banana";

    NoKeyActions actions;
    KeyCommand keys(book, actions);
    keys.Run(VirtualKey::Delete, 0, true);
    EXPECT_EQ(text, QStringLiteral("このﾍﾟｰｼﾞを削除します。\n左ページ 2/3「りんご」"));
    EXPECT_EQ(description, QStringLiteral("左ページ 2/3「りんご」"));
    EXPECT_TRUE(clearOfBook);

    MenuTarget target;
    PageCommands menu(book, target);
    // Marking the right page as the menu's source makes Delete name page 3 instead of the current
    // left page.
    target.RightSelected = true;
    menu.Delete();
    EXPECT_EQ(text, QStringLiteral("このﾍﾟｰｼﾞを削除します。\n右ページ 3/3「banana」"));
    EXPECT_EQ(description, QStringLiteral("右ページ 3/3「banana」"));

    // A long phrase shows by its start and end on the one line; a screen
    // reader still hears it whole.
    std::u16string phrase;
    // Forty copies of a 19-character piece give 760 characters; the emoji is two UTF-16 units, so
    // the shortened line has to cope with a surrogate pair as well as an accented letter.
    for (int i = 0; i < 40; ++i) {
        phrase += u"très long 🍎 phrase ";
    }
    book.Store.PageText(3) = phrase;
    // The source is set again so that the right page is named, whatever the first Delete left in
    // the target.
    target.RightSelected = true;
    menu.Delete();
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("右ページ 3/3「très long"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("」"))) << lines[1].toStdString();
    // U+2026 is the ellipsis that marks where the middle of the phrase was cut out.
    EXPECT_TRUE(lines[1].contains(QChar(0x2026))) << lines[1].toStdString();
    EXPECT_EQ(description.toStdU16String(), u"右ページ 3/3「" + phrase + u"」");

    // A box shown directly, with no page behind it, must report the placement flag as false.
    boxes.Show(u"これ以上ﾍﾟｰｼﾞの削除はできません。", MessageBox::OkOnly);
    EXPECT_FALSE(clearOfBook) << "a box about no page opens over the book as before";
    EXPECT_EQ(book.Store.PageCount, 3) << "cancelled";
}

}
