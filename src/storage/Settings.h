#pragma once

#include <string>

class clsFileManage;
class Cover;
class FontFamilies;
class PageStore;
struct FontSpec;

// The four book defaults kept in "Default.ini" in the settings folder.
class Settings {
public:
    Settings(PageStore& store, clsFileManage& BookFile, Cover& cover, std::u16string settingsFolder);

    // Any value that does not convert gives all four defaults their built-in
    // values, silently.
    void LoadSettings();
    // The cover's colour is written as the cover shows it.
    void SaveSettings();

    // Where names the code page cannot hold find their Latin names.
    void UseFontFamilies(FontFamilies* families) { families_ = families; }

private:
    std::u16string SettingsFileName() const;
    // values: the font section's values in the order of its keys.
    bool ReadFont(const std::u16string* values, bool fixedName, FontSpec& font);
    bool ReadColor(const std::u16string& text, int32_t& color);

    PageStore& store_;
    clsFileManage& bookFile_;
    Cover& cover_;
    std::u16string settingsFolder_;
    FontFamilies* families_ = nullptr;
};
