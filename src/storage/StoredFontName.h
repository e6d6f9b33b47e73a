#pragma once

#include <string>
#include <string_view>

class AnsiCodec;
class FontFamilies;

// The style file and the settings file keep font names in the code page,
// as Windows reads them. A name the code page cannot hold is stored under
// its family's Latin name, which names the same fonts; without one (or
// without families to ask) the name stays as it is.
std::u16string StoredFontName(std::u16string_view name, AnsiCodec& codec, FontFamilies* families);
