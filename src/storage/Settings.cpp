/*
 * Loads and saves the book's two default fonts and two colours in Default.ini in the settings
 * folder, through the file manager's shared clsINI. Loading lists sixteen keys in a fixed order:
 * two font sections of seven keys each, then the two colours. It reads them in one pass and
 * converts them in that order straight into the page store, and any failure resets the store's
 * defaults. Saving writes a version line, both fonts and both colours in one write. Both methods
 * first point the shared clsINI at the settings file.
 */
#include "storage/Settings.h"

#include <iterator>
#include <vector>

#include "core/PageStore.h"
#include "platform/AnsiCodec.h"
#include "platform/Cover.h"
#include "platform/Version.h"
#include "storage/SettingsValues.h"
#include "storage/StoredFontName.h"
#include "storage/clsFileManage.h"

using namespace SettingsValues;

namespace {

// The name goes through StoredFontName, so a name the code page cannot hold is written under its
// Latin family name when families has one; every other key is a plain text form from
// SettingsValues.
void AddFont(std::vector<clsINI::Value>& values, const std::u16string& section, const FontSpec& font,
             FontFamilies* families) {
    AnsiCodec codec;
    values.push_back({section, u"Bold", FromBool(font.Bold)});
    values.push_back({section, u"Italic", FromBool(font.Italic)});
    values.push_back({section, u"Name", StoredFontName(font.Name.str(), codec, families)});
    values.push_back({section, u"Size", FromNumber(font.Size)});
    values.push_back({section, u"Strikethru", FromBool(font.Strikethru)});
    values.push_back({section, u"Underline", FromBool(font.Underline)});
    values.push_back({section, u"Color", FromNumber(font.Color)});
}

// A font section's keys, in the order they are read and converted.
constexpr const char16_t* FontKeys[] = {u"Bold", u"Italic", u"Name", u"Size", u"Strikethru", u"Underline", u"Color"};
// These index both FontKeys and each font's slice of the read values, so they must stay in
// FontKeys' order; KeySize is 3, matching u"Size".
enum FontKey { KeyBold, KeyItalic, KeyName, KeySize, KeyStrikethru, KeyUnderline, KeyColor };

}  // namespace

Settings::Settings(PageStore& store, clsFileManage& BookFile, Cover& cover, std::u16string settingsFolder)
    : store_(store), bookFile_(BookFile), cover_(cover), settingsFolder_(std::move(settingsFolder)) {}

std::u16string Settings::SettingsFileName() const {
    return bookFile_.JoinFolder(settingsFolder_, u"Default.ini");
}

void Settings::LoadSettings() {
    // No folder to keep them in: the built-in defaults, as the caller set them.
    if (settingsFolder_.empty()) return;
    // Setting FileName replaces any name left in the shared clsINI by an earlier use.
    bookFile_.INI.FileName = SettingsFileName();
    std::vector<clsINI::Key> keys;
    for (const char16_t* section : {u"DefaultFont", u"IndexFont"}) {
        for (const char16_t* key : FontKeys) keys.push_back({section, key});
    }
    keys.push_back({u"DefaultColor", u"Color"});
    keys.push_back({u"IndexColor", u"Color"});
    // The file is read once for all sixteen values.
    const std::vector<std::u16string> values = bookFile_.INI.ReadINIValues(keys);
    // The values run DefaultFont's seven from 0, IndexFont's seven from 7, then the two colours at
    // 14 and 15.
    const std::u16string* indexFont = values.data() + std::size(FontKeys);
    const std::u16string* colors = indexFont + std::size(FontKeys);
    // Values go into the defaults as they are converted; the first that fails
    // undoes them all.
    bool complete = ReadFont(values.data(), true, store_.DefaultFont) &&
                    ReadFont(indexFont, false, store_.IndexFont) &&
                    ReadColor(colors[0], store_.DefaultColor) &&
                    ReadColor(colors[1], store_.IndexColor);
    if (!complete) store_.SetDefaults();
}

// Fields are set as each value converts, so fields before a failure are already changed. The name
// never fails: the default font's goes through FixedFontName, while the index font's is taken as
// read, even when empty.
bool Settings::ReadFont(const std::u16string* values, bool fixedName, FontSpec& font) {
    auto setBool = [&](int key, bool& field) {
        auto value = ToBool(values[key]);
        if (value) field = *value;
        return value.has_value();
    };
    if (!setBool(KeyBold, font.Bold) || !setBool(KeyItalic, font.Italic)) return false;
    font.Name = fixedName ? FixedFontName(values[KeyName]) : values[KeyName];
    // The size must fit in 16 bits, so "40000" fails and the whole load falls back to the built-in
    // values.
    auto size = ToInt16(values[KeySize]);
    if (!size) return false;
    font.Size = *size;
    if (!setBool(KeyStrikethru, font.Strikethru) || !setBool(KeyUnderline, font.Underline)) return false;
    return ReadColor(values[KeyColor], font.Color);
}

// On failure color keeps its old value, and the false result stops the chain in LoadSettings.
bool Settings::ReadColor(const std::u16string& text, int32_t& color) {
    auto value = ToInt32(text);
    if (value) color = *value;
    return value.has_value();
}

void Settings::SaveSettings() {
    if (settingsFolder_.empty()) return;
    bookFile_.INI.FileName = SettingsFileName();
    std::vector<clsINI::Value> values;
    // The three parts are joined with no separator: Major 1, Minor 2 and Revision 3 are stored as
    // "123".
    values.push_back({u"カード綴", u"Ver",
                      FromNumber(Version::Major) + FromNumber(Version::Minor) + FromNumber(Version::Revision)});
    AddFont(values, u"DefaultFont", store_.DefaultFont, families_);
    AddFont(values, u"IndexFont", store_.IndexFont, families_);
    values.push_back({u"DefaultColor", u"Color", FromNumber(store_.DefaultColor)});
    values.push_back({u"IndexColor", u"Color", FromNumber(cover_.BackColor())});
    bookFile_.INI.WriteINIValues(values);
}
