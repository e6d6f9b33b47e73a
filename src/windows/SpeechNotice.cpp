/*
 * A tooltip-styled label that appears under a page without taking the keyboard. It hides itself
 * 4000 ms after each ShowBelow; a new call restarts that wait.
 */
#include "windows/SpeechNotice.h"

#include <QTimer>

namespace {

constexpr int ShownMilliseconds = 4000;

}  // namespace

SpeechNotice::SpeechNotice()
    : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("SpeechNotice"));
    // The window's name lets the desktop, and a test, tell the line apart.
    setWindowTitle(QStringLiteral("読み上げ"));
    // The window appears without becoming active, so focus stays on the page.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setMargin(3);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    hide_ = new QTimer(this);
    hide_->setSingleShot(true);
    hide_->setInterval(ShownMilliseconds);
    connect(hide_, &QTimer::timeout, this, &QWidget::hide);
}

void SpeechNotice::ShowBelow(const QWidget& page, const QString& text)
{
    setText(text);
    adjustSize();
    const QRect frame = page.frameGeometry();
    // Four pixels below the bottom edge of the page's frame.
    move(frame.left(), frame.bottom() + 4);
    show();
    raise();
    // Restarting the timer gives every new text the full time.
    hide_->start();
}
