#pragma once

#include <map>
#include <string>

#include "platform/FontFamilies.h"

// Family names as fontconfig knows the installed fonts: the Latin name is
// the one the font gives for English, else the first one in ASCII.
class FontConfigFamilies : public FontFamilies {
public:
    std::u16string LatinName(const std::u16string& family) override;

private:
    // A session asks about the same few families at every save.
    std::map<std::u16string, std::u16string> known_;
};
