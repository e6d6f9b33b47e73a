/*
 * Draws a plain-text label in its own back and fore colours, repainting only when a colour
 * actually changes.
 */
#include "windows/PageLabel.h"

#include <QPainter>

PageLabel::PageLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void PageLabel::SetBackColor(const QColor& color)
{
    if (color != back_) {
        back_ = color;
        update();
    }
}

void PageLabel::SetForeColor(const QColor& color)
{
    if (color != fore_) {
        fore_ = color;
        update();
    }
}

void PageLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Fills the whole widget, then draws the text inside the contents rect, margins excluded.
    painter.fillRect(rect(), back_);
    painter.setPen(fore_);
    painter.setFont(font());
    painter.drawText(contentsRect(), static_cast<int>(alignment()), text());
}
