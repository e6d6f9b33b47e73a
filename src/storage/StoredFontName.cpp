/*
 * Picks the name to store: the name itself when the code page holds it, otherwise its family's
 * Latin name when that is non-empty and holdable.
 */
#include "storage/StoredFontName.h"

#include "platform/AnsiCodec.h"
#include "platform/FontFamilies.h"

std::u16string StoredFontName(std::u16string_view name, AnsiCodec& codec, FontFamilies* families)
{
    std::u16string unholdable;
    codec.Encode(name, &unholdable);
    if (unholdable.empty() || families == nullptr) return std::u16string(name);
    // Page fonts keep their names filled up with blanks.
    const size_t end = name.find_last_not_of(u' ');
    // An all-blank name looks up the empty family.
    const std::u16string family(name.substr(0, end == std::u16string_view::npos ? 0 : end + 1));
    std::u16string latin = families->LatinName(family);
    unholdable.clear();
    codec.Encode(latin, &unholdable);
    // Every fallback returns the original name with its blanks.
    if (latin.empty() || !unholdable.empty()) return std::u16string(name);
    return latin;
}
