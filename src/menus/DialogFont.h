#pragma once

#include <cstdint>
#include <string>

// A font as the font dialog exchanges it: any name length, fractional
// points and the text colour.
struct DialogFont {
    std::u16string Name;
    float Size = 0.0f;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethru = false;
    int32_t Color = 0;

    bool operator==(const DialogFont&) const = default;
};
