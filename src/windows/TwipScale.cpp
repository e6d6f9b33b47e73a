/*
 * Builds a twips-to-pixels scale from a screen's logical dots per inch, taking 96 when there is no
 * screen or the density is not positive, and rounds twips to whole pixels.
 */
#include "windows/TwipScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr double FallbackDotsPerInch = 96.0;

// A zero or negative density would divide 1440 by it; 96 is used instead, which gives 15 twips a
// pixel.
double Usable(double dotsPerInch)
{
    return dotsPerInch > 0.0 ? dotsPerInch : FallbackDotsPerInch;
}

TwipScale OfScreen(const QScreen* screen)
{
    if (screen == nullptr) {
        return TwipScale(FallbackDotsPerInch, FallbackDotsPerInch);
    }
    return TwipScale(screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
}

}  // namespace

TwipScale::TwipScale(double dotsPerInchX, double dotsPerInchY)
    : twipsPerPixelX_(TwipsPerInch / Usable(dotsPerInchX)),
      twipsPerPixelY_(TwipsPerInch / Usable(dotsPerInchY))
{
}

TwipScale TwipScale::Of(const QWidget& widget)
{
    return OfScreen(widget.screen());
}

TwipScale TwipScale::OfPrimaryScreen()
{
    return OfScreen(QGuiApplication::primaryScreen());
}

// lround rounds halves away from zero: at 15 twips a pixel, 22.5 twips is 1.5 pixels and gives 2.
int TwipScale::ToPixelsX(double twips) const
{
    return static_cast<int>(std::lround(twips / twipsPerPixelX_));
}

int TwipScale::ToPixelsY(double twips) const
{
    return static_cast<int>(std::lround(twips / twipsPerPixelY_));
}
