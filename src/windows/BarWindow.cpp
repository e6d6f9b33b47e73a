/*
 * Keeps a frameless tool window under two page widgets. It watches both pages through an event
 * filter, and whenever either one moves or resizes while the bar is visible, it recomputes its own
 * rectangle and its framing label from their geometry. Subclasses place their controls in LayOut,
 * which FollowPages calls after each placement with the screen scale and the new width. Hiding the
 * right page hides the bar.
 */
#include "windows/BarWindow.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>

#include <algorithm>

#include "windows/TaskbarHint.h"
#include "windows/TwipScale.h"

namespace {

// Twips between the pages' foot and the bar.
constexpr double Gap = 50;

}  // namespace

BarWindow::BarWindow(QWidget& leftPage, QWidget& rightPage, const QString& title, double heightTwips)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), leftPage_(leftPage), rightPage_(rightPage),
      heightTwips_(heightTwips)
{
    setAutoFillBackground(true);
    setWindowTitle(title);
    lblBack_ = new QLabel(this);
    lblBack_->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblBack_->setAttribute(Qt::WA_TransparentForMouseEvents);
    TaskbarHint::Install(*this);
    // The filter on both pages is what lets the bar follow them and notice when the book closes.
    leftPage_.installEventFilter(this);
    rightPage_.installEventFilter(this);
}

void BarWindow::ShowUnderBook()
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, leftPage_.palette().color(QPalette::Window));
    setPalette(colors);
    FollowPages();
    show();
    raise();
    activateWindow();
}

void BarWindow::FollowPages()
{
    const TwipScale scale = TwipScale::Of(leftPage_);
    const QRect left = leftPage_.geometry();
    const QRect right = rightPage_.geometry();
    const int width = std::max(left.width(), right.x() + right.width() - left.x());
    const int height = scale.ToPixelsY(heightTwips_);
    setGeometry(left.x(), left.y() + left.height() + scale.ToPixelsY(Gap), width, height);
    // The frame label covers the whole bar, so its box is the bar's border.
    lblBack_->setGeometry(0, 0, width, height);
    LayOut(scale, width);
}

void BarWindow::LayOut(const TwipScale&, int) {}

void BarWindow::BookClosed()
{
    hide();
}

bool BarWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A drag moves the left page first and the right one after it: the bar
    // follows both moves.
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    // Moves while the bar is hidden are skipped, because ShowUnderBook places the bar afresh
    // before it shows it.
    if ((watched == &leftPage_ || watched == &rightPage_) && moved && isVisible()) {
        FollowPages();
    } else if (watched == &rightPage_ && event->type() == QEvent::Hide) {
        BookClosed();
    }
    return QWidget::eventFilter(watched, event);
}
