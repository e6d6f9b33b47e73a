#include "windows/PageWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMoveEvent>
#include <QShowEvent>
#include <QTextCursor>
#include <QPalette>
#include <QTimer>

#include "core/Book.h"
#include "windows/PageHandle.h"
#include "windows/PageLabel.h"
#include "windows/PageTextBox.h"
#include "windows/TaskbarHint.h"
#include "windows/TwipScale.h"

namespace {

constexpr TwipRect FrameTwips{0, 0, 2355, 825};
constexpr TwipRect TextTwips{60, 60, 2235, 555};

// How long after a map a window manager's report of the window's place may
// still be the frame it is putting around the window, not the place itself.
constexpr int MapSettleMilliseconds = 2000;

}  // namespace

PageWindow::PageWindow(Book& book, Side side)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), book_(book), side_(side)
{
    setAutoFillBackground(true);
    // The window takes the keyboard when it is activated with no control to
    // hand it to, never from a click: a click on the page's number, handle
    // or frame would take it from the text box, and an input method commits
    // a composition on that move, some of them twice.
    setFocusPolicy(Qt::TabFocus);
    createFrame();
    // What a text box starts with, taken before there is one: the box is
    // made at its first use.
    textTwips_ = TextTwips;
    font_ = QApplication::font("QTextEdit");
    textPalette_ = QApplication::palette("QTextEdit");
    createPageLabel();
    createHandle();
    MoveTwips(FrameTwips);
    TaskbarHint::Install(*this);
    mapSettle_ = new QTimer(this);
    mapSettle_->setSingleShot(true);
    mapSettle_->setInterval(MapSettleMilliseconds);
}

void PageWindow::closeEvent(QCloseEvent* event)
{
    if (!event->spontaneous()) {
        QWidget::closeEvent(event);
        return;
    }
    // A page window closed by anyone but the program would leave it running
    // unseen, still holding the typing: the End command decides instead,
    // after the event, as its question must not run inside a close.
    event->ignore();
    emit CloseRequested();
}

void PageWindow::createFrame()
{
    lblBack = new QLabel(this);
    lblBack->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblBack->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetControlTwips(lblBack, FrameTwips);
}

PageTextBox* PageWindow::MakeTextBox()
{
    auto* box = new PageTextBox(this);
    // Where a box made with the window would stand: just over the frame,
    // under the page's number and handle, and next after the frame for
    // assistive technology.
    box->lower();
    lblBack->lower();
    SetControlTwips(box, textTwips_);
    if (!textBoxName_.isEmpty()) {
        box->setAccessibleName(textBoxName_);
    }
    connect(box, &QTextEdit::textChanged, this, &PageWindow::WriteBack);
    // A child made in a window already shown would stay hidden.
    if (isVisible()) {
        box->show();
    }
    return box;
}

void PageWindow::createPageLabel()
{
    lblPage = new PageLabel(this);
    lblPage->setToolTip(QStringLiteral("めくる"));
    lblPage->setAccessibleName(QStringLiteral("ページ番号"));
    const bool left = side_ == Side::Left;
    lblPage->setAlignment((left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    SetControlTwips(lblPage, {left ? 60.0 : 1260.0, 600, 1035, 180});
    // One line of the interface font must fit the label's 180 twips.
    QFont small = lblPage->font();
    small.setPixelSize(std::max(6, lblPage->height() - 2));
    lblPage->setFont(small);
}

void PageWindow::createHandle()
{
    lblMenu = new PageHandle(this);
    lblMenu->setAccessibleName(QStringLiteral("メニュー"));
    lblMenu->setCursor(Qt::SizeAllCursor);
    lblMenu->setToolTip(QStringLiteral("[Menu]"));
    SetControlTwips(lblMenu, {side_ == Side::Left ? 1080.0 : 60.0, 600, 1215, 180});
}

int PageWindow::ShownPage() const
{
    return book_.Store.CurrentPage + (side_ == Side::Right ? 1 : 0);
}

void PageWindow::MoveTwips(double left, double top)
{
    MoveTwips({left, top, twips_.Width, twips_.Height});
}

void PageWindow::MoveTwips(const TwipRect& rect)
{
    twips_ = rect;
    const TwipScale scale = TwipScale::Of(*this);
    setGeometry(scale.ToPixelsX(rect.Left), scale.ToPixelsY(rect.Top),
                scale.ToPixelsX(rect.Width), scale.ToPixelsY(rect.Height));
}

void PageWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        placeRechecked_ = false;
        mapSettle_->start();
    }
}

void PageWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    const TwipScale scale = TwipScale::Of(*this);
    if (pos() == QPoint(scale.ToPixelsX(twips_.Left), scale.ToPixelsY(twips_.Top))) {
        return;
    }
    if (mapSettle_->isActive() && !placeRechecked_) {
        // A window manager that frames the window on its map can report
        // the frame's first place while the window already stands where it
        // asked to be. Asking for the place once more makes the manager
        // report where the window truly stands; a manager that moved it on
        // purpose reports its own place again, which is then taken.
        placeRechecked_ = true;
        MoveTwips(twips_);
        return;
    }
    twips_.Left = scale.ToTwipsX(x());
    twips_.Top = scale.ToTwipsY(y());
}

TwipRect PageWindow::ControlTwips(const QWidget* control) const
{
    for (const auto& [widget, rect] : controls_) {
        if (widget == control) {
            return rect;
        }
    }
    return {};
}

void PageWindow::SetControlTwips(QWidget* control, const TwipRect& rect)
{
    const TwipScale scale = TwipScale::Of(*this);
    control->setGeometry(scale.ToPixelsX(rect.Left), scale.ToPixelsY(rect.Top),
                         scale.ToPixelsX(rect.Width), scale.ToPixelsY(rect.Height));
    for (auto& entry : controls_) {
        if (entry.first == control) {
            entry.second = rect;
            return;
        }
    }
    controls_.emplace_back(control, rect);
}

TwipRect PageWindow::TextBoxTwips() const
{
    return txtMain.IsMade() ? ControlTwips(txtMain.get()) : textTwips_;
}

void PageWindow::SetTextBoxTwips(const TwipRect& rect)
{
    textTwips_ = rect;
    if (txtMain.IsMade()) {
        SetControlTwips(txtMain.get(), rect);
    }
}

void PageWindow::SetWindowColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
}

void PageWindow::TakeKeyboard()
{
    if (isHidden()) {
        return;
    }
    FlushPage();
    QTextCursor cursor = txtMain->textCursor();
    cursor.movePosition(QTextCursor::End);
    txtMain->setTextCursor(cursor);
    txtMain->setFocus(Qt::OtherFocusReason);
    activateWindow();
    emit keyboardTaken();
}
