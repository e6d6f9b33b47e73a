#pragma once

#include <cstdint>
#include <string_view>

struct FontSpec;

// What a page window can show, the one rule that the page windows apply to
// every style and that the style file's loader applies to every record, so
// that a record the windows would refuse never reaches them.
namespace StyleRules {

// Larger sizes take seconds to draw and fill no page.
inline constexpr int16_t MaxFontPoints = 2048;
// The system colours 0x80000000 to 0x80000018 (scroll bar to tool tip
// background).
inline constexpr unsigned SystemColorCount = 25;

// An RGB colour 0x00BBGGRR, or a known system colour 0x800000nn.
bool IsColorValue(int32_t value);

// A name with something besides NUL characters and blanks of any width.
bool IsFontName(std::u16string_view name);

// Size, name and text colour. The four styles are booleans: every value
// stored for them reads as one, so none makes a font unusable.
bool IsUsableFont(const FontSpec& font);

// A page's font and background colour.
bool IsUsableStyle(const FontSpec& font, int32_t backColor);

}  // namespace StyleRules
