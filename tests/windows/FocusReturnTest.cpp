/*
 * Checks that after a dialog closes over the left page, a later activation of the right page that
 * the program did not ask for is undone, while a user click on the right page or the program's own
 * TakeKeyboard keeps it active. Each test waits 200 ms so that any delayed correction has run
 * before the active window is read.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QMouseEvent>
#include <QTest>

#include "WindowFixture.h"

// A dialog closes over the left page, and then the window manager, late,
// activates the right page of its own accord.
class FocusReturnTest : public WindowFixture {
protected:
    void SetUp() override
    {
        ShowTenPagesAtFive();
        QApplication::setActiveWindow(&left);
        left.TakeKeyboard();
        QApplication::processEvents();
    }

    void CloseDialogThenManagerChoosesRight()
    {
        QDialog dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        dialog.hide();
        QApplication::processEvents();
        // Qt itself has returned activation to left, so what follows tests the late change alone.
        ASSERT_EQ(QApplication::activeWindow(), &left);
        QApplication::setActiveWindow(&right);
    }
};

TEST_F(FocusReturnTest, TheManagersLateChoiceGivesWayToThePageThatHeldTheKeyboard)
{
    CloseDialogThenManagerChoosesRight();
    QTest::qWait(200);
    EXPECT_EQ(QApplication::activeWindow(), &left);
}

TEST_F(FocusReturnTest, AClickOnTheOtherPageKeepsIt)
{
    CloseDialogThenManagerChoosesRight();
    const QPoint inside = right.txtMain->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, inside, right.txtMain->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(right.txtMain->viewport(), &press);
    QTest::qWait(200);
    EXPECT_EQ(QApplication::activeWindow(), &right);
}

TEST_F(FocusReturnTest, APageTheProgramGivesTheKeyboardKeepsIt)
{
    CloseDialogThenManagerChoosesRight();
    right.TakeKeyboard();
    QTest::qWait(200);
    EXPECT_EQ(QApplication::activeWindow(), &right);
}
