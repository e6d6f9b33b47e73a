#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "MenusFixture.h"
#include "menus/QtMessageBox.h"

namespace {

struct BoxCase {
    int Style;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::Icon Icon;
    int Pressed;   // what the user does, -1 closing the box by its frame
    int Answer;
};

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
    TestApplication();
    for (const BoxCase& c : Cases) {
        SCOPED_TRACE(c.Style);
        QString title, text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QtMessageBox boxes(nullptr, [&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            buttons = box.standardButtons();
            icon = box.icon();
            return c.Pressed;
        });
        EXPECT_EQ(boxes.Show(u"本文 <b>そのまま</b>", c.Style), c.Answer);
        EXPECT_EQ(title, QStringLiteral("カード綴"));
        EXPECT_EQ(text, QStringLiteral("本文 <b>そのまま</b>"));
        EXPECT_EQ(buttons, c.Buttons);
        EXPECT_EQ(icon, c.Icon);
    }
}

}
