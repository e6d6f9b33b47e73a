#include "windows/PracticeBar.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

#include "windows/TwipScale.h"

namespace {

// In twips, as the find box below the pages: one line of text.
constexpr double Height = 400;
constexpr double TextTop = 60;
constexpr double TextHeight = 280;

}  // namespace

PracticeBar::PracticeBar(QWidget& leftPage, QWidget& rightPage)
    : BarWindow(leftPage, rightPage, QStringLiteral("練習"), Height)
{
    setFocusPolicy(Qt::StrongFocus);
    createStateLine();
}

void PracticeBar::createStateLine()
{
    lblState = new QLabel(this);
    lblState->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void PracticeBar::Open()
{
    ShowUnderBook();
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

void PracticeBar::LayOut(const TwipScale& scale, int width)
{
    const int margin = scale.ToPixelsX(Margin);
    lblState->setGeometry(margin, scale.ToPixelsY(TextTop), width - 2 * margin, scale.ToPixelsY(TextHeight));
    QFont font = lblState->font();
    font.setPixelSize(std::max(6, lblState->height() - 4));
    lblState->setFont(font);
}

void PracticeBar::BookClosed()
{
    // The round ends with the book.
    if (isVisible()) {
        emit endRequested();
    }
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
