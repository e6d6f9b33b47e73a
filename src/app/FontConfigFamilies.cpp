/*
 * Finds a font family's Latin name by listing every installed font of that family through
 * fontconfig. It takes the name tagged "en" if there is one, and otherwise the first all-ASCII
 * name. Each answer, an empty one included, is kept in known_, so a family is looked up only once
 * per object.
 */
#include "app/FontConfigFamilies.h"

#include <algorithm>
#include <memory>

#include <QString>
#include <fontconfig/fontconfig.h>

namespace {

bool IsAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

std::u16string Lookup(const std::u16string& family)
{
    const QByteArray name = QString::fromStdU16String(family).toUtf8();
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, nullptr), FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
    // If FcFontList fails, the result is an empty name.
    if (!fonts) return {};
    QString ascii;
    for (int f = 0; f < fonts->nfont; ++f) {
        FcChar8* value = nullptr;
        // n walks a font's family names in order, and the FC_FAMILYLANG value at the same index
        // gives that name's language.
        for (int n = 0; FcPatternGetString(fonts->fonts[f], FC_FAMILY, n, &value) == FcResultMatch; ++n) {
            const QString candidate = QString::fromUtf8(reinterpret_cast<const char*>(value));
            FcChar8* lang = nullptr;
            if (FcPatternGetString(fonts->fonts[f], FC_FAMILYLANG, n, &lang) == FcResultMatch
                && qstrcmp(reinterpret_cast<const char*>(lang), "en") == 0)
                return candidate.toStdU16String();
            if (ascii.isEmpty() && IsAscii(candidate)) ascii = candidate;
        }
    }
    return ascii.toStdU16String();
}

}  // namespace

std::u16string FontConfigFamilies::LatinName(const std::u16string& family)
{
    auto found = known_.find(family);
    // A miss is stored as well, so a family with no usable name is not asked about again.
    if (found == known_.end()) found = known_.emplace(family, Lookup(family)).first;
    return found->second;
}
