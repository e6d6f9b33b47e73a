#include "core/StyleRules.h"

#include "core/FontRecord.h"

namespace {

// The blanks that font names are trimmed of: the Unicode separators and the
// ASCII control blanks, as the windows' trimming takes them.
bool IsBlank(char16_t c) {
    return c == 0 || c == u' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

}  // namespace

namespace StyleRules {

bool IsColorValue(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    return (bits & 0xFF000000u) == 0 || ((bits & 0xFFFFFF00u) == 0x80000000u && (bits & 0xFF) < SystemColorCount);
}

bool IsFontName(std::u16string_view name) {
    for (char16_t c : name)
        if (!IsBlank(c)) return true;
    return false;
}

bool IsUsableFont(const FontSpec& font) {
    return font.Size >= 1 && font.Size <= MaxFontPoints && IsFontName(font.Name) && IsColorValue(font.Color);
}

bool IsUsableStyle(const FontSpec& font, int32_t backColor) { return IsUsableFont(font) && IsColorValue(backColor); }

}  // namespace StyleRules
