#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/FontName.h"

// A font record: page fonts and the default font keep Name in the fixed form
// of exactly 15 UTF-16 units (filled with blanks, longer names cut); the
// cover font keeps it at any length.
struct FontSpec {
    FontName Name;
    int16_t Size = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethru = false;
    int32_t Color = 0;

    bool operator==(const FontSpec&) const = default;
};

inline constexpr std::size_t FixedFontNameLength = 15;

std::u16string FixedFontName(std::u16string_view name);

// Whether a page can be shown in the font at all. A record of zeros, a name
// of only NUL characters and blanks, or a size below one point names no font:
// style files that hold fewer records than their book, or zeros, give these.
bool IsShowableFont(const FontSpec& font);

// The same font with its name in the fixed form.
FontSpec FixedForm(FontSpec font);

// Whole points from the font dialog's size: nearest, an exact half to the
// even neighbour, held in 16 bits.
int16_t FontSizeFromDialog(float points);
