#pragma once

#include <cstdint>

class QPoint;

// The pointer on the screen, in pixels and in twips.
struct MousePosition {
    int32_t PixelX = 0;
    int32_t PixelY = 0;
    int32_t TwipsX = 0;
    int32_t TwipsY = 0;
};

// Reads the pointer from the screen, never from an event's place in its
// window, since the window moves under the pointer while dragged.
MousePosition GetCursorTwips();

// The record of a place on the screen in pixels, such as the place a press
// reported for the pointer.
MousePosition MousePositionAt(const QPoint& pixels);
