#include "windows/FindBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "windows/BarUnderBook.h"
#include "windows/TaskbarHint.h"
#include "windows/TwipScale.h"

namespace {

// In twips, as the pages are laid out: the same 50 between the box and the
// pages as between the two pages, the same 60 margin inside the frame.
constexpr double Margin = 60;
constexpr double Height = 630;
constexpr double TextTop = 60;
constexpr double TextHeight = 315;
constexpr double StatusTop = 405;
constexpr double StatusHeight = 180;

}  // namespace

FindBox::FindBox(QWidget& leftPage, QWidget& rightPage)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), leftPage_(leftPage), rightPage_(rightPage)
{
    setAutoFillBackground(true);
    setWindowTitle(QStringLiteral("検索"));
    createFrame();
    createTextBox();
    createStatusLine();
    TaskbarHint::Install(*this);
    leftPage_.installEventFilter(this);
    rightPage_.installEventFilter(this);
}

void FindBox::createFrame()
{
    lblBack_ = new QLabel(this);
    lblBack_->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblBack_->setAttribute(Qt::WA_TransparentForMouseEvents);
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
    TakeBookColors();
    FollowPages();
    show();
    raise();
    activateWindow();
    txtFind->setFocus(Qt::OtherFocusReason);
    txtFind->selectAll();
}

void FindBox::ShowStatus(const QString& text)
{
    lblStatus->setText(text);
}

void FindBox::TakeBookColors()
{
    ::TakeBookColors(*this, leftPage_);
}

// Under the pages, from the left page's left edge to the right page's right
// edge, laid out again at the scale of the screen the book is on.
void FindBox::FollowPages()
{
    const TwipScale scale = TwipScale::Of(leftPage_);
    const QRect bar = BarUnderBook(leftPage_, rightPage_, Height);
    const int width = bar.width();
    const int height = bar.height();
    setGeometry(bar);
    lblBack_->setGeometry(0, 0, width, height);
    const int margin = scale.ToPixelsX(Margin);
    const int inner = width - 2 * margin;
    txtFind->setGeometry(margin, scale.ToPixelsY(TextTop), inner, scale.ToPixelsY(TextHeight));
    lblStatus->setGeometry(margin, scale.ToPixelsY(StatusTop), inner, scale.ToPixelsY(StatusHeight));
    QFont text = txtFind->font();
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
        return FindKey(key.key(), key.modifiers());
    }
    // A drag moves the left page first and the right one after it: the box
    // follows both moves.
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if ((watched == &leftPage_ || watched == &rightPage_) && moved && isVisible()) {
        FollowPages();
    } else if (watched == &rightPage_ && event->type() == QEvent::Hide) {
        // The book has closed (or the program ends): only the cover is left.
        hide();
    }
    return false;
}

bool FindBox::FindKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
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
