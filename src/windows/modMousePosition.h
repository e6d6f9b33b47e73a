#pragma once

#include <cstdint>

// The pointer on the screen, in pixels and in twips.
struct MousePosition {
    int32_t PixelX = 0;
    int32_t PixelY = 0;
    int32_t TwipsX = 0;
    int32_t TwipsY = 0;
};

// Reads the pointer from the screen, never from an event, since an event's
// place is relative to a window that moves under the pointer while dragged.
MousePosition GetCursorTwips();
