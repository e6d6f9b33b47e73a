#include "storage/Settings.h"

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

}  // namespace

Settings::Settings(PageStore& store, clsFileManage& BookFile, Cover& cover, std::u16string settingsFolder)
    : store_(store), bookFile_(BookFile), cover_(cover), settingsFolder_(std::move(settingsFolder)) {}

std::u16string Settings::SettingsFileName() const {
    return bookFile_.JoinFolder(settingsFolder_, u"Default.ini");
}

void Settings::LoadSettings() {
    // No folder to keep them in: the built-in defaults, as the caller set them.
    if (settingsFolder_.empty()) return;
    bookFile_.INI.FileName = SettingsFileName();
    // Values go into the defaults as they are read; the first that fails
    // undoes them all.
    bool complete = ReadFont(u"DefaultFont", true, store_.DefaultFont) &&
                    ReadFont(u"IndexFont", false, store_.IndexFont) &&
                    ReadColor(u"DefaultColor", store_.DefaultColor) &&
                    ReadColor(u"IndexColor", store_.IndexColor);
    if (!complete) store_.SetDefaults();
}

bool Settings::ReadFont(const std::u16string& section, bool fixedName, FontSpec& font) {
    clsINI& ini = bookFile_.INI;
    auto setBool = [&](const char16_t* key, bool& field) {
        auto value = ToBool(ini.ReadINI(section, key));
        if (value) field = *value;
        return value.has_value();
    };
    if (!setBool(u"Bold", font.Bold) || !setBool(u"Italic", font.Italic)) return false;
    std::u16string name = ini.ReadINI(section, u"Name");
    font.Name = fixedName ? FixedFontName(name) : name;
    auto size = ToInt16(ini.ReadINI(section, u"Size"));
    if (!size) return false;
    font.Size = *size;
    if (!setBool(u"Strikethru", font.Strikethru) || !setBool(u"Underline", font.Underline)) return false;
    return ReadColor(section, font.Color);
}

bool Settings::ReadColor(const std::u16string& section, int32_t& color) {
    auto value = ToInt32(bookFile_.INI.ReadINI(section, u"Color"));
    if (value) color = *value;
    return value.has_value();
}

void Settings::SaveSettings() {
    if (settingsFolder_.empty()) return;
    bookFile_.INI.FileName = SettingsFileName();
    std::vector<clsINI::Value> values;
    values.push_back({u"カード綴", u"Ver",
                      FromNumber(Version::Major) + FromNumber(Version::Minor) + FromNumber(Version::Revision)});
    AddFont(values, u"DefaultFont", store_.DefaultFont, families_);
    AddFont(values, u"IndexFont", store_.IndexFont, families_);
    values.push_back({u"DefaultColor", u"Color", FromNumber(store_.DefaultColor)});
    values.push_back({u"IndexColor", u"Color", FromNumber(cover_.BackColor())});
    bookFile_.INI.WriteINIValues(values);
}
