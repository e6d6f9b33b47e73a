/*
 * Converts a pointer's pixel position into twips using the logical density of the screen under it.
 * It falls back to the primary screen, and then to 96 dots per inch.
 */
#include "windows/modMousePosition.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

MousePosition GetCursorTwips()
{
    return MousePositionAt(QCursor::pos());
}

MousePosition MousePositionAt(const QPoint& pixels)
{
    const QScreen* screen = QGuiApplication::screenAt(pixels);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    // Pixels are kept as given; at 96 dots per inch pixel 100 gives 1500 twips, and at 120 it
    // gives 1200.
    MousePosition position;
    position.PixelX = pixels.x();
    position.PixelY = pixels.y();
    // nearbyint rounds an exact half to the even neighbour.
    position.TwipsX = static_cast<int32_t>(std::nearbyint(pixels.x() * 1440.0 / dpiX));
    position.TwipsY = static_cast<int32_t>(std::nearbyint(pixels.y() * 1440.0 / dpiY));
    return position;
}
