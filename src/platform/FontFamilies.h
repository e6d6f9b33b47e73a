#pragma once

#include <string>

// The names an installed font family goes by: a family named in Korean or
// Chinese also has a Latin name.
class FontFamilies {
public:
    virtual ~FontFamilies() = default;
    // The family's Latin name, or empty when the family has none or is not installed.
    virtual std::u16string LatinName(const std::u16string& family) = 0;
};
