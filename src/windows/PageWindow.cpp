#include "windows/PageWindow.h"

#include <QLabel>
#include <QMoveEvent>
#include <QShowEvent>
#include <QPalette>
#include <QScrollBar>
#include <QTimer>

#include "core/Book.h"
#include "core/StyleRules.h"
#include "platform/RunError.h"
#include "windows/ColorValue.h"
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

void Refuse()
{
    throw RunError(ErrorNumber::InvalidPropertyValue);
}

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
    createTextBox();
    createPageLabel();
    createHandle();
    MoveTwips(FrameTwips);
    TaskbarHint::Install(*this);
    mapSettle_ = new QTimer(this);
    mapSettle_->setSingleShot(true);
    mapSettle_->setInterval(MapSettleMilliseconds);
}

void PageWindow::createFrame()
{
    lblBack = new QLabel(this);
    lblBack->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblBack->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetControlTwips(lblBack, FrameTwips);
}

void PageWindow::createTextBox()
{
    txtMain = new PageTextBox(this);
    SetControlTwips(txtMain, TextTwips);
    font_ = txtMain->font();
    textPalette_ = txtMain->palette();
    connect(txtMain, &QPlainTextEdit::textChanged, this, &PageWindow::WriteBack);
}

void PageWindow::createPageLabel()
{
    lblPage = new PageLabel(this);
    lblPage->setToolTip(QStringLiteral("めくる"));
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
    lblMenu = new PageLabel(this);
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

void PageWindow::SetWindowColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
}

void PageWindow::WriteBack()
{
    if (showing_) {
        return;
    }
    try {
        std::u16string& slot = book_.Store.PageText(ShownPage());
        std::u16string text = txtMain->PageText();
        if (slot != text) {
            slot = std::move(text);
            book_.Flags.BookEdited = true;
        }
    } catch (const RunError&) {
        // A window showing no slot of the book has nowhere to write.
    }
}

void PageWindow::SetText(const std::u16string& text)
{
    pendingText_ = text;
    textPending_ = true;
    FlushPage();
}

void PageWindow::SetPageLive(bool live)
{
    pageLive_ = live;
    FlushPage();
}

void PageWindow::FlushPage()
{
    if (!pageLive_) {
        return;
    }
    ApplyTextStyle();
    if (!textPending_) {
        return;
    }
    textPending_ = false;
    // The slot's own text going in is no edit, so nothing is written back.
    showing_ = true;
    txtMain->setPlainText(QString::fromStdU16String(pendingText_));
    showing_ = false;
    pendingText_.clear();
}

// The font and colour steps of a page's text come one after another; the
// text box takes them all at once when the next other step (or the event
// loop) comes, so that a page turn lays the text out once.
void PageWindow::ApplyFont(const QFont& font)
{
    font_ = font;
    PostTextStyle();
}

void PageWindow::SetTextRole(int role, int32_t color)
{
    const QColor value = ColorValue::Required(color);
    textPalette_.setColor(static_cast<QPalette::ColorRole>(role), value);
    PostTextStyle();
}

void PageWindow::PostTextStyle()
{
    textStylePending_ = true;
    if (!flushPosted_) {
        flushPosted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                flushPosted_ = false;
                FlushTextStyle();
            },
            Qt::QueuedConnection);
    }
}

void PageWindow::FlushTextStyle()
{
    if (pageLive_) {
        ApplyTextStyle();
    }
}

void PageWindow::ApplyTextStyle()
{
    if (!textStylePending_) {
        return;
    }
    textStylePending_ = false;
    txtMain->setFont(font_);
    txtMain->setPalette(textPalette_);
    txtMain->FitLineToBox();
    // A line taller than the box would otherwise leave it scrolled to a
    // later line: a page shows from its top while the cursor is there.
    if (txtMain->textCursor().position() == 0) {
        txtMain->verticalScrollBar()->setValue(0);
    }
}

void PageWindow::SetFontBold(bool bold)
{
    QFont font = font_;
    font.setBold(bold);
    ApplyFont(font);
}

void PageWindow::SetFontItalic(bool italic)
{
    QFont font = font_;
    font.setItalic(italic);
    ApplyFont(font);
}

void PageWindow::SetFontName(const std::u16string& name)
{
    if (!StyleRules::IsFontName(name)) {
        Refuse();
    }
    const QString trimmed = FontFinder::Trimmed(name);
    QFont font = font_;
    fonts_.ApplyFamily(font, trimmed);
    ApplyFont(font);
}

void PageWindow::SetFontSize(int16_t points)
{
    if (points < 1 || points > StyleRules::MaxFontPoints) {
        Refuse();
    }
    QFont font = font_;
    font.setPointSize(points);
    ApplyFont(font);
}

void PageWindow::SetFontStrikethru(bool strikethru)
{
    QFont font = font_;
    font.setStrikeOut(strikethru);
    ApplyFont(font);
}

void PageWindow::SetFontUnderline(bool underline)
{
    QFont font = font_;
    font.setUnderline(underline);
    ApplyFont(font);
}

void PageWindow::SetTextForeColor(int32_t color)
{
    SetTextRole(QPalette::Text, color);
}

void PageWindow::SetTextBackColor(int32_t color)
{
    SetTextRole(QPalette::Base, color);
}

void PageWindow::SetMenuBackColor(int32_t color)
{
    FlushTextStyle();
    lblMenu->SetBackColor(ColorValue::Required(color));
}

void PageWindow::SetPageBackColor(int32_t color)
{
    FlushTextStyle();
    lblPage->SetBackColor(ColorValue::Required(color));
}

void PageWindow::SetPageForeColor(int32_t color)
{
    FlushTextStyle();
    lblPage->SetForeColor(ColorValue::Required(color));
}

void PageWindow::SetPageCaption(const std::u16string& caption)
{
    FlushTextStyle();
    lblPage->setText(QString::fromStdU16String(caption));
}
