#include "windows/HiddenPage.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include <algorithm>

#include "windows/PageLabel.h"
#include "windows/PageTextBox.h"
#include "windows/PageWindow.h"

namespace {

// How much of the text's colour the mark takes, the rest being the page's.
constexpr double MarkInk = 0.2;

QColor Blend(const QColor& back, const QColor& ink, double share)
{
    const auto mix = [&](int b, int i) { return static_cast<int>(b + (i - b) * share + 0.5); };
    return QColor(mix(back.red(), ink.red()), mix(back.green(), ink.green()), mix(back.blue(), ink.blue()));
}

}  // namespace

HiddenPage::HiddenPage(PageWindow& window) : QWidget(&window), window_(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Just over the text box: under the page's number, its handle and the
    // cover, which must stay on top when the book closes under the sheet.
    stackUnder(window_.lblPage);
    hide();
    window_.txtMain.WhenMade([this](PageTextBox& box) {
        textBox_ = &box;
        box.installEventFilter(this);
    });
    connect(&window_, &PageWindow::PageShown, this, &HiddenPage::Rename);
}

QString HiddenPage::Name() const
{
    const QString side = window_.PageSide() == PageWindow::Side::Left ? QStringLiteral("左ページ ")
                                                                       : QStringLiteral("右ページ ");
    return side + window_.lblPage->text() + QStringLiteral("（隠れています）");
}

void HiddenPage::Rename()
{
    setAccessibleName(Name());
    update();
}

void HiddenPage::SetCovered(bool covered)
{
    if (covered == covered_) {
        return;
    }
    covered_ = covered;
    PageTextBox* text = window_.txtMain;
    if (covered) {
        FollowTextBox();
        Rename();
        // The text box leaves with the keyboard; the window keeps it, where
        // the page's keys still reach the book's commands.
        const bool hadKeyboard = text->hasFocus();
        show();
        text->hide();
        if (hadKeyboard) {
            window_.setFocus(Qt::OtherFocusReason);
        }
    } else {
        const bool windowHadKeyboard = QApplication::focusWidget() == &window_;
        text->show();
        hide();
        if (windowHadKeyboard) {
            text->setFocus(Qt::OtherFocusReason);
        }
    }
}

void HiddenPage::FollowTextBox()
{
    setGeometry(textBox_->geometry());
}

bool HiddenPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == textBox_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            FollowTextBox();
            break;
        case QEvent::PaletteChange:
            // The page's colour has come in after the turn.
            update();
            break;
        default:
            break;
        }
    }
    return false;
}

void HiddenPage::paintEvent(QPaintEvent* /*event*/)
{
    const QPalette& page = window_.txtMain->palette();
    const QColor back = page.color(QPalette::Base);
    QPainter painter(this);
    painter.fillRect(rect(), back);
    // A short light bar in the top corner: enough to tell the page is
    // covered, too faint to be taken for its text.
    const int unit = std::max(2, height() / 12);
    const QRect mark(width() - 5 * unit, unit, 3 * unit, unit);
    painter.fillRect(mark, Blend(back, page.color(QPalette::Text), MarkInk));
}
