/*
 * Builds the find bar on BarWindow: a frameless line edit over a status label, laid out in twips
 * and scaled through LayOut whenever the bar follows the pages. Keys typed in the edit pass
 * through this object's event filter. It turns Enter, F3 and Escape into searchRequested or closed
 * signals and leaves every other key to the edit.
 */
#include "windows/FindBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "windows/TwipScale.h"

namespace {

// In twips, as the pages are laid out.
constexpr double Height = 630;
// Offsets inside the 630-twip bar: the text runs from 60 to 375, the status from 405 to 585,
// leaving 45 twips below.
constexpr double TextTop = 60;
constexpr double TextHeight = 315;
constexpr double StatusTop = 405;
constexpr double StatusHeight = 180;

}  // namespace

FindBox::FindBox(QWidget& leftPage, QWidget& rightPage)
    : BarWindow(leftPage, rightPage, QStringLiteral("検索"), Height)
{
    createTextBox();
    createStatusLine();
}

void FindBox::createTextBox()
{
    txtFind = new QLineEdit(this);
    txtFind->setFrame(false);
    txtFind->setAccessibleName(QStringLiteral("検索する語"));
    txtFind->installEventFilter(this);
}

void FindBox::createStatusLine()
{
    lblStatus = new QLabel(this);
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void FindBox::Open()
{
    ShowUnderBook();
    txtFind->setFocus(Qt::OtherFocusReason);
    txtFind->selectAll();
}

void FindBox::ShowStatus(const QString& text)
{
    lblStatus->setText(text);
}

void FindBox::LayOut(const TwipScale& scale, int width)
{
    const int margin = scale.ToPixelsX(Margin);
    const int inner = width - 2 * margin;
    txtFind->setGeometry(margin, scale.ToPixelsY(TextTop), inner, scale.ToPixelsY(TextHeight));
    lblStatus->setGeometry(margin, scale.ToPixelsY(StatusTop), inner, scale.ToPixelsY(StatusHeight));
    QFont text = txtFind->font();
    // The font's pixel size follows the box height less a few pixels and never drops below 6; a
    // 30-pixel edit gets a 24-pixel font.
    text.setPixelSize(std::max(6, txtFind->height() - 6));
    txtFind->setFont(text);
    QFont status = lblStatus->font();
    status.setPixelSize(std::max(6, lblStatus->height() - 2));
    lblStatus->setFont(status);
}

bool FindBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtFind && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A handled key is consumed here; for any other key FindKey returns false, and the key
        // reaches the edit as usual.
        return FindKey(key.key(), key.modifiers());
    }
    return BarWindow::eventFilter(watched, event);
}

bool FindBox::FindKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    // Shift and keypad are ignored here, so Shift picks the direction and keypad Enter counts. Any
    // other modifier, such as Ctrl+Enter, leaves the key to the edit.
    const Qt::KeyboardModifiers others = modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others != Qt::NoModifier) {
        return false;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F3:
        emit searchRequested(!shift);
        return true;
    case Qt::Key_Escape:
        // The page asks for the keyboard while the box still holds it: a
        // window manager hands it over within the program, where it might
        // refuse a request that comes after the box has gone.
        emit closed();
        hide();
        return true;
    default:
        return false;
    }
}
