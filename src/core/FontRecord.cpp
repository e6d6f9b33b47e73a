#include "core/FontRecord.h"

#include <cmath>
#include <limits>

std::u16string FixedFontName(std::u16string_view name)
{
    std::u16string fixed(name.substr(0, FixedFontNameLength));
    // A cut through a surrogate pair would leave half a character that no
    // code page can write; a blank keeps the length instead.
    if (fixed.size() == FixedFontNameLength && fixed.back() >= 0xD800 && fixed.back() <= 0xDBFF) {
        fixed.back() = u' ';
    }
    fixed.resize(FixedFontNameLength, u' ');
    return fixed;
}

bool IsShowableFont(const FontSpec& font)
{
    if (font.Size < 1) {
        return false;
    }
    const std::u16string& name = font.Name;
    return name.find_first_not_of(std::u16string_view(u"\0 \u3000", 3)) != std::u16string::npos;
}

FontSpec FixedForm(FontSpec font)
{
    font.Name = FixedFontName(font.Name);
    return font;
}

int16_t FontSizeFromDialog(float points)
{
    if (!std::isfinite(points)) {
        return 0;
    }
    const float rounded = std::nearbyint(points);  // default rounding: half to even
    if (rounded > std::numeric_limits<int16_t>::max()) {
        return std::numeric_limits<int16_t>::max();
    }
    if (rounded < std::numeric_limits<int16_t>::min()) {
        return std::numeric_limits<int16_t>::min();
    }
    return static_cast<int16_t>(rounded);
}
