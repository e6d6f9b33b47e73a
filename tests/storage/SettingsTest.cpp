/*
 * Tests how Settings loads and saves four preferences in Default.ini inside a temporary folder:
 * the default font, the index font, the default colour and the index colour. Each fixture hands a
 * PageStore, a clsFileManage and a cover built on that folder to Settings. The tests scramble the
 * store, call LoadSettings or SaveSettings, and compare the store or the file's bytes. A missing
 * file or a bad value yields the built-ins and leaves the file untouched. Saving keeps foreign
 * lines and takes the index colour from the cover.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/PageStore.h"
#include "fakes/FakeFontFamilies.h"
#include "fakes/RecordingCover.h"
#include "platform/AnsiCodec.h"
#include "storage/Settings.h"
#include "storage/clsFileManage.h"
#include "TempFolder.h"

namespace {

// The exact text a save of built-in values produces when no file exists, compared after ANSI
// encoding; sections and keys appear in this order with CRLF line ends.
const std::u16string FirstRunFile =
    u"[カード綴]\r\nVer=118\r\n"
    u"[DefaultFont]\r\nBold=False\r\nItalic=False\r\nName=ＭＳ Ｐゴシック       \r\nSize=26\r\n"
    u"Strikethru=False\r\nUnderline=False\r\nColor=0\r\n"
    u"[IndexFont]\r\nBold=True\r\nItalic=False\r\nName=HG丸ｺﾞｼｯｸM-PRO\r\nSize=16\r\n"
    u"Strikethru=False\r\nUnderline=False\r\nColor=-2147483630\r\n"
    u"[DefaultColor]\r\nColor=16777215\r\n"
    u"[IndexColor]\r\nColor=16761024\r\n";

class SettingsTest : public ::testing::Test {
protected:
    // Encodes through ToAnsi first, since the tests expect Default.ini to hold code-page bytes
    // rather than UTF-16.
    void WriteFile(const std::u16string& text) { folder.Write("Default.ini", ToAnsi(text)); }

    // A store whose defaults all differ from the built-in ones.
    static void Scramble(PageStore& s)
    {
        // The default name goes through FixedFontName while the index name stays plain, matching
        // the 15-character default name the tests expect after loading.
        s.DefaultFont = FontSpec{FixedFontName(u"x"), 9, true, true, true, true, 5};
        s.IndexFont = FontSpec{u"y", 9, false, true, true, true, 6};
        s.DefaultColor = 7;
        s.IndexColor = 8;
    }

    static const PageStore& BuiltIn()
    {
        // Built once, but SetDefaults is reapplied on every call before the reference is returned.
        static PageStore builtIn;
        builtIn.SetDefaults();
        return builtIn;
    }

    // Compares only the four preferences Settings stores, not pages, so stores that differ
    // elsewhere can still match.
    static void ExpectSameDefaults(const PageStore& a, const PageStore& b)
    {
        EXPECT_EQ(a.DefaultFont, b.DefaultFont);
        EXPECT_EQ(a.IndexFont, b.IndexFont);
        EXPECT_EQ(a.DefaultColor, b.DefaultColor);
        EXPECT_EQ(a.IndexColor, b.IndexColor);
    }

    // Members are built in declaration order, so the folder exists before clsFileManage and
    // Settings take its path, and Settings is destroyed before the folder is removed.
    TempFolder folder;
    PageStore store;
    clsFileManage bookFile{folder.Folder()};
    RecordingCover cover;
    Settings settings{store, bookFile, cover, folder.Folder()};
};

TEST_F(SettingsTest, FirstRunUsesBuiltInsAndWritesEveryKey)
{
    // Scrambled first, so the match proves LoadSettings assigned the built-ins rather than leaving
    // fields alone when no file exists.
    Scramble(store);
    settings.LoadSettings();
    ExpectSameDefaults(store, BuiltIn());
    EXPECT_FALSE(folder.Exists("Default.ini")) << "reading creates no file";

    // SaveSettings writes the index colour from the cover, not the store (the next test shows
    // this), so the cover gets the built-in colour to reproduce FirstRunFile.
    cover.Color = store.IndexColor;
    settings.SaveSettings();
    EXPECT_EQ(folder.Read("Default.ini"), ToAnsi(FirstRunFile));
    // Saving also points the book file's INI object at Default.ini in the folder.
    EXPECT_EQ(bookFile.INI.FileName, folder.File("Default.ini"));
}

TEST_F(SettingsTest, ValuesReadBackAsSaved)
{
    Scramble(store);
    // This 29-character index name must read back whole, so index names are not held to the
    // 15-character width of the default one.
    store.IndexFont.Name = u"A much longer cover font name";
    cover.Color = 0x123456;
    settings.SaveSettings();
    // The expected result: Scramble's values with the long name, and the cover's 0x123456 in place
    // of the store's IndexColor of 8.
    PageStore saved;
    Scramble(saved);
    saved.IndexFont.Name = store.IndexFont.Name;
    saved.IndexColor = 0x123456;

    // Reset to built-ins before loading, so a match can only come from the file.
    store.SetDefaults();
    settings.LoadSettings();
    ExpectSameDefaults(store, saved);
}

// Each style flag set alone in each font: two keys written under each
// other's names would read back crossed.
TEST_F(SettingsTest, EachStyleFlagReadsBackAlone)
{
    const FontSpec flags[] = {
        {FixedFontName(u"x"), 9, true, false, false, false, 5},
        {FixedFontName(u"x"), 9, false, true, false, false, 5},
        {FixedFontName(u"x"), 9, false, false, true, false, 5},
        {FixedFontName(u"x"), 9, false, false, false, true, 5},
    };
    for (const FontSpec& font : flags) {
        SCOPED_TRACE(testing::Message() << "bold " << font.Bold << " italic " << font.Italic
                                        << " underline " << font.Underline << " strikethru "
                                        << font.Strikethru);
        // Resetting at the top of each pass keeps one pass's loaded values from leaking into the
        // colours copied below.
        store.SetDefaults();
        store.DefaultFont = font;
        store.IndexFont = font;
        // A distinct index name catches the two font sections being read into each other.
        store.IndexFont.Name = u"y";
        PageStore saved;
        saved.DefaultFont = store.DefaultFont;
        saved.IndexFont = store.IndexFont;
        saved.DefaultColor = store.DefaultColor;
        saved.IndexColor = store.IndexColor;
        cover.Color = store.IndexColor;
        settings.SaveSettings();
        store.SetDefaults();
        // Scrambled after the save, so every checked field must come back from the file.
        Scramble(store);
        settings.LoadSettings();
        ExpectSameDefaults(store, saved);
    }
}

// Bytes that no text editor would write: the same from the same seed.
std::string RandomBytes(size_t size, unsigned seed)
{
    // A seeded mt19937 makes the bytes repeatable so a failing case reproduces; each draw keeps
    // only its low byte.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

// A damaged settings file gives every preference its built-in value, or a
// name its first 254 bytes, silently; reading it writes nothing.
TEST_F(SettingsTest, AnyBadValueGivesAllBuiltIns)
{
    // The first run's file with a page colour of its own, which shows
    // whether the values were taken.
    std::string valid = ToAnsi(FirstRunFile);
    // 14 is the length of Color=16777215. Only its first match, in [DefaultColor], becomes
    // Color=255, so values taken from the file can be told from built-ins.
    valid.replace(valid.find("Color=16777215"), 14, "Color=255");
    // Returns a copy of valid with the first occurrence of from, ANSI-encoded, replaced by the raw
    // bytes to, so damaged bytes reach the file exactly as given.
    auto replaced = [&](const std::u16string& from, const std::string& to) {
        std::string text = valid;
        const std::string ansi = ToAnsi(from);
        return text.replace(text.find(ansi), ansi.size(), to);
    };
    const struct {
        const char* what;
        std::string file;
        // True when the whole file must give way to built-ins; false when the values before the
        // damage must still be taken.
        bool builtIn;
    } cases[] = {
        {"a word that is no boolean", replaced(u"Bold=False\r\nItalic", "Bold=yes\r\nItalic"), true},
        {"a boolean as a number out of range", replaced(u"Bold=True", "Bold=99999999999999999999"), true},
        {"a size as a word", replaced(u"Size=26", "Size=twelve"), true},
        {"a size beyond 16 bits", replaced(u"Size=16", "Size=70000"), true},
        {"a size of a million digits", replaced(u"Size=26", "Size=" + std::string(1000000, '9')), true},
        {"an empty colour", replaced(u"Color=16761024", "Color="), true},
        {"a colour as a fraction", replaced(u"Color=255", "Color=2.5"), true},
        {"a colour beyond 32 bits", replaced(u"Color=255", "Color=4294967296"), true},
        {"a colour behind a NUL", replaced(u"Color=255", std::string("Color=\0" "255", 9)), true},
        {"a missing section", replaced(u"[IndexColor]", "[Other]"), true},
        {"binary garbage", RandomBytes(100000, 17), true},
        {"one line of ten megabytes", std::string(10 * 1024 * 1024, '['), true},
        {"binary garbage after the values", valid + RandomBytes(100000, 19), false},
        {"a name of a million bytes",
         replaced(u"Name=HG丸ｺﾞｼｯｸM-PRO\r\nSize=16", "Name=" + std::string(1000000, 'n') + "\r\nSize=16"), false},
    };
    // Each case overwrites the same file and rescrambles the store, so no case depends on the one
    // before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("Default.ini", c.file);
        Scramble(store);
        settings.LoadSettings();
        // Each damaged case spoils one value, yet all four preferences, including the 255 colour,
        // must fall back together.
        if (c.builtIn) {
            ExpectSameDefaults(store, BuiltIn());
            EXPECT_EQ(store.DefaultFont.Name, u"ＭＳ Ｐゴシック       ");
        } else {
            // Only this colour differs from the built-ins in valid, so it alone shows the values
            // were taken.
            EXPECT_EQ(store.DefaultColor, 255);
        }
        EXPECT_LE(store.IndexFont.Name.size(), 254u);
        // The default name keeps its 15-character width whatever the file held.
        EXPECT_EQ(store.DefaultFont.Name.size(), 15u);
        // One entry means no temporary, backup or other file was left beside Default.ini.
        EXPECT_EQ(folder.Entries(), 1u);
        // Compared with == rather than EXPECT_EQ, so a mismatch does not print a file of
        // megabytes.
        EXPECT_TRUE(folder.Read("Default.ini") == c.file) << "the file was written";
    }
}

TEST_F(SettingsTest, NamesAndVersionAreNotRequired)
{
    // Drops the version section and both Name lines; Size=26 becomes 12 so the result shows the
    // rest of the file was still read.
    std::u16string text = FirstRunFile;
    for (std::u16string drop : {u"[カード綴]\r\nVer=118\r\n", u"Name=ＭＳ Ｐゴシック       \r\n",
                                u"Name=HG丸ｺﾞｼｯｸM-PRO\r\n"}) {
        text.erase(text.find(drop), drop.size());
    }
    text.replace(text.find(u"Size=26"), 7, u"Size=12");
    WriteFile(text);
    settings.LoadSettings();
    EXPECT_EQ(store.DefaultFont.Size, 12);
    // A missing default name becomes 15 spaces, while a missing index name stays empty.
    EXPECT_EQ(store.DefaultFont.Name, std::u16string(15, u' '));
    EXPECT_EQ(store.IndexFont.Name, u"");
    EXPECT_EQ(store.IndexColor, 16761024);
}

TEST_F(SettingsTest, SavingKeepsForeignLinesAndReplacesValuesInPlace)
{
    // An existing file holding a comment line, a lower-case key and a key that Settings does not
    // write.
    WriteFile(u"; mine\r\n[IndexColor]\r\ncolor=1\r\nnote=keep\r\n");
    store.SetDefaults();
    cover.Color = 0x00ABCDEF;
    settings.SaveSettings();
    const std::string bytes = folder.Read("Default.ini");
    const std::string kept = "; mine\r\n[IndexColor]\r\nColor=11259375\r\nnote=keep\r\n[\x83\x4a";
    // The old text must stay in front, with color=1 rewritten in place as Color=11259375 (0xABCDEF
    // from the cover) and note kept after it; the sections the file lacked are appended behind.
    EXPECT_EQ(bytes.substr(0, kept.size()), kept);
}

}  // namespace

namespace {

// With a font-family lookup set, a default name the code page cannot represent is written under
// the family's Latin name; the index name, which has no Latin name, becomes two question marks.
TEST(SettingsFontNames, ANameTheCodePageCannotHoldIsWrittenUnderItsLatinName)
{
    TempFolder folder;
    PageStore store;
    store.SetDefaults();
    store.DefaultFont.Name = FixedFontName(u"나눔고딕");
    store.IndexFont.Name = u"한글";
    clsFileManage bookFile{folder.Folder()};
    RecordingCover cover;
    FakeFontFamilies families;
    Settings settings{store, bookFile, cover, folder.Folder()};
    // Must be set before SaveSettings; families is declared before settings, so it outlives it.
    settings.UseFontFamilies(&families);
    settings.SaveSettings();
    const std::string ini = folder.Read("Default.ini");
    EXPECT_NE(ini.find("[DefaultFont]\r\nBold=False\r\nItalic=False\r\nName=NanumGothic\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Name=??\r\n"), std::string::npos) << "no Latin name: as before";
}

}  // namespace
