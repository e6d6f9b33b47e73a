#include "windows/PracticeBar.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

#include "windows/BarUnderBook.h"
#include "windows/TaskbarHint.h"
#include "windows/TwipScale.h"

namespace {

// In twips, as the find box below the pages: 50 from the pages, the same
// 60 margin inside the frame, one line of text.
constexpr double Margin = 60;
constexpr double Height = 400;
constexpr double TextTop = 60;
constexpr double TextHeight = 280;

}  // namespace

PracticeBar::PracticeBar(QWidget& leftPage, QWidget& rightPage)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), leftPage_(leftPage), rightPage_(rightPage)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QStringLiteral("練習"));
    createFrame();
    createStateLine();
    TaskbarHint::Install(*this);
    leftPage_.installEventFilter(this);
    rightPage_.installEventFilter(this);
}

void PracticeBar::createFrame()
{
    lblBack_ = new QLabel(this);
    lblBack_->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblBack_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PracticeBar::createStateLine()
{
    lblState = new QLabel(this);
    lblState->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void PracticeBar::Open()
{
    TakeBookColors();
    FollowPages();
    show();
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void PracticeBar::ShowText(const QString& text)
{
    lblState->setText(text);
    // Qt tells assistive technology of the new name itself.
    setAccessibleName(text);
}

QString PracticeBar::Text() const
{
    return lblState->text();
}

void PracticeBar::TakeBookColors()
{
    ::TakeBookColors(*this, leftPage_);
}

void PracticeBar::FollowPages()
{
    const TwipScale scale = TwipScale::Of(leftPage_);
    const QRect bar = BarUnderBook(leftPage_, rightPage_, Height);
    const int width = bar.width();
    const int height = bar.height();
    setGeometry(bar);
    lblBack_->setGeometry(0, 0, width, height);
    const int margin = scale.ToPixelsX(Margin);
    lblState->setGeometry(margin, scale.ToPixelsY(TextTop), width - 2 * margin, scale.ToPixelsY(TextHeight));
    QFont font = lblState->font();
    font.setPixelSize(std::max(6, lblState->height() - 4));
    lblState->setFont(font);
}

bool PracticeBar::eventFilter(QObject* watched, QEvent* event)
{
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if ((watched == &leftPage_ || watched == &rightPage_) && moved && isVisible()) {
        FollowPages();
    } else if (watched == &rightPage_ && event->type() == QEvent::Hide && isVisible()) {
        // The book has closed (or the program ends): the round with it.
        emit endRequested();
    }
    return false;
}

void PracticeBar::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others != Qt::NoModifier || event->isAutoRepeat()) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit revealRequested();
        break;
    case Qt::Key_2:
        emit answered(true);
        break;
    case Qt::Key_1:
        emit answered(false);
        break;
    case Qt::Key_Escape:
    case Qt::Key_F6:
        emit endRequested();
        break;
    default:
        break;
    }
    // The bar types nothing and passes nothing on to the book.
    event->accept();
}
