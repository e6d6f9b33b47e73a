/*
 * Places a bar beneath the two pages in their geometry's coordinates, and copies the left page's
 * window colour into the bar's palette.
 */
#include "windows/BarUnderBook.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>

#include "windows/TwipScale.h"

namespace {

// Twips between the pages' foot and the bar.
constexpr double Gap = 50;

}  // namespace

QRect BarUnderBook(const QWidget& leftPage, const QWidget& rightPage, double heightTwips)
{
    const TwipScale scale = TwipScale::Of(leftPage);
    const QRect left = leftPage.geometry();
    const QRect right = rightPage.geometry();
    // The width runs from the left page's left edge to the right page's right edge, but is never
    // less than the left page's own width: left at x 100 and right at x 420 with width 300 give
    // 620.
    const int width = std::max(left.width(), right.x() + right.width() - left.x());
    return {left.x(), left.y() + left.height() + scale.ToPixelsY(Gap), width, scale.ToPixelsY(heightTwips)};
}

void TakeBookColors(QWidget& bar, const QWidget& leftPage)
{
    QPalette palette = bar.palette();
    palette.setColor(QPalette::Window, leftPage.palette().color(QPalette::Window));
    bar.setPalette(palette);
}
