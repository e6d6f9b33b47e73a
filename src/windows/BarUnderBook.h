#pragma once

#include <QRect>

class QWidget;

// The find box and the practice bar stand under the open book and move with
// it: from the left page's left edge to the right page's right edge, a gap
// below the pages, at the scale of the screen the book is on.
QRect BarUnderBook(const QWidget& leftPage, const QWidget& rightPage, double heightTwips);

// Such a bar wears the left page's background colour.
void TakeBookColors(QWidget& bar, const QWidget& leftPage);
