#pragma once

#include <cstdint>

#include "menus/DialogFont.h"

// What the font and colour commands read from and write to the windows:
// the text boxes of the two pages and the cover. Any call may throw
// RunError when a control refuses a value.
class FontTargets {
public:
    virtual ~FontTargets() = default;
    // The font and text colour of txtMain on frmLeft (left) or frmRight.
    virtual DialogFont TextBoxFont(bool left) const = 0;
    // The font and text colour of the cover, fractional size included.
    virtual DialogFont CoverFont() const = 0;
    virtual void SetCoverFont(const DialogFont& font) = 0;
    // Paints both page windows and the cover; stores nothing.
    virtual void ApplyIndexColor(int32_t color) = 0;
};
