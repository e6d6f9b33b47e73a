// Books grown in a text editor: their style files hold fewer records than
// the book has pages, or zeros, or names of nothing but blanks. Every page
// shows a whole look, and a save writes records for all of them.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "BookCommandsFixture.h"
#include "platform/AnsiCodec.h"
#include "storage/StyleRecords.h"
#include "fakes/PageFontEdit.h"

namespace {

// The look that a page with a usable record must show; DefaultColor is what a page that falls back
// must show, once the test puts it into the store.
const FontSpec Arial{FixedFontName(u"Arial"), 20, true, false, false, false, 0x000000FF};
constexpr int32_t ArialPageColor = 0x00112233;
constexpr int32_t DefaultColor = 0x00ABCDEF;

// Style records for the pages given, all in Arial on ArialPageColor; a page
// named in blankName has a name of fifteen blanks instead.
std::string ArialStyles(int pages, int blankName = 0)
{
    // The bytes come from StyleRecords::Put on a real PageStore, so each case spoils records in
    // their true layout instead of a table made by hand.
    PageStore store;
    store.PageCount = static_cast<int16_t>(pages);
    for (int page = 1; page <= pages; ++page) {
        store.SetPageFont(page, Arial);
        store.SetPageColor(page, ArialPageColor);
    }
    if (blankName) EditPageFont(store, blankName, [&](FontSpec& font) { font.Name = FixedFontName(u""); });
    AnsiCodec codec;
    std::string file;
    StyleRecords::Put(file, store, codec);
    return file;
}

struct StyleCase {
    const char* what;
    std::string styles;
    bool arial[4];  // which of the four pages keep their own look
};

// Gives gtest the case's description when it prints a parameter.
void PrintTo(const StyleCase& c, std::ostream* out) { *out << c.what; }

class PagesBeyondStylesTest : public BookCommandsFixture,
                              public ::testing::WithParamInterface<StyleCase> {
protected:
    // Compares everything a view shows with the page's expected look: name, size and bold from the
    // font, both foregrounds from the font colour, and all three backgrounds from the page colour.
    void ExpectShown(const RecordingPageView& view, int page)
    {
        // The page is one-based, so page 1 reads arial[0].
        const bool own = GetParam().arial[page - 1];
        const FontSpec& font = own ? Arial : book.Store.DefaultFont;
        const int32_t color = own ? ArialPageColor : DefaultColor;
        SCOPED_TRACE("page " + std::to_string(page));
        EXPECT_EQ(view.FontName, font.Name.str());
        EXPECT_EQ(view.FontSize, font.Size);
        EXPECT_EQ(view.Bold, font.Bold);
        EXPECT_EQ(view.TextFore, font.Color);
        EXPECT_EQ(view.PageFore, font.Color);
        EXPECT_EQ(view.TextBack, color);
        EXPECT_EQ(view.MenuBack, color);
        EXPECT_EQ(view.PageBack, color);
    }
};

TEST_P(PagesBeyondStylesTest, EveryPageShowsAWholeLookAndIsSavedWithIt)
{
    const StyleCase& c = GetParam();
    // Both fake views refuse the way RefuseLikeWindows makes them, so records with sizes or
    // colours that a window cannot take reach the display; a page turn must still not throw.
    left.RefuseLikeWindows = right.RefuseLikeWindows = true;
    book.Store.DefaultColor = DefaultColor;
    folder.Write("words.txt", "one\r\ntwo\r\nthree\r\nfour\r\n");
    folder.Write("words.kdt", c.styles);
    OpenWithoutDialog("words.txt");
    ASSERT_TRUE(messages.Boxes.empty());
    ASSERT_EQ(book.Store.PageCount, 4);

    // Showing pages 1 to 3 on the left, each with the next page on the right, covers all four
    // pages, with pages 2 and 3 seen twice.
    for (int current = 1; current <= 3; ++current) {
        if (current > 1) {
            ASSERT_NO_THROW(book.Display.TurnPage(TurnCode::Next));
        }
        ExpectShown(left, current);
        ExpectShown(right, current + 1);
    }
    EXPECT_TRUE(messages.Boxes.empty());
    EXPECT_FALSE(book.Flags.Any()) << "reading a book is no change";

    ASSERT_TRUE(commands.SaveBook(false));
    const std::string saved = folder.Read("words.kdt");
    // 29 × 9 = 261 bytes, which is 29 + 58 × 4, a full set of records for four pages; pages that
    // fell back must be written out, not left out.
    ASSERT_GE(saved.size(), 29u * 9);
    // The records are read into a fresh four-page store, so each fallback page must have been
    // saved with the defaults it showed.
    PageStore back;
    back.PageCount = 4;
    AnsiCodec codec;
    StyleRecords::Get(saved, back, codec);
    for (int page = 1; page <= 4; ++page) {
        const bool own = c.arial[page - 1];
        EXPECT_EQ(back.PageFont(page), own ? Arial : book.Store.DefaultFont) << page;
        EXPECT_EQ(back.PageColor(page), own ? ArialPageColor : DefaultColor) << page;
    }
}

// Each case starts from four good records and spoils one spot. An offset of 58 × k plus a small
// number lies inside page k's record, and 29 × (2k − 1) is that record's start. So page 2's colour
// is at 87 and page 4's at 203, and only page k falls back. The two-record file covers pages 1 and
// 2, and the zero bytes cover none.
INSTANTIATE_TEST_SUITE_P(
    Books, PagesBeyondStylesTest,
    ::testing::Values(
        StyleCase{"two of four pages", ArialStyles(2), {true, true, false, false}},
        StyleCase{"zeros", std::string(29 * 9, '\0'), {false, false, false, false}},
        StyleCase{"a name of blanks", ArialStyles(4, 3), {true, true, false, true}},
        StyleCase{"a name of NUL characters",
                  ArialStyles(4).replace(58 * 2, 15, std::string(15, '\0')),
                  {true, false, true, true}},
        StyleCase{"a record cut before its size", ArialStyles(4).substr(0, 58 * 4 + 15),
                  {true, true, true, false}},
        // Records the windows cannot show reset their own page only.
        StyleCase{"a font of 3000 points", ArialStyles(4).replace(58 * 1 + 15, 2, "\xB8\x0B"),
                  {false, true, true, true}},
        StyleCase{"a font of 2049 points", ArialStyles(4).replace(58 * 2 + 15, 2, "\x01\x08"),
                  {true, false, true, true}},
        StyleCase{"a page colour that is not RGB", ArialStyles(4).replace(29 * 3, 4, "\x01\x02\x03\x04"),
                  {true, false, true, true}},
        StyleCase{"an unknown system colour", ArialStyles(4).replace(29 * 7, 4, std::string("\x19\0\0\x80", 4)),
                  {true, true, true, false}},
        StyleCase{"a text colour that is not RGB", ArialStyles(4).replace(58 * 3 + 25, 4, std::string("\0\0\0\x7F", 4)),
                  {true, true, false, true}}),
    [](const ::testing::TestParamInfo<StyleCase>& info) {
        // The test name keeps only the letters and digits of the description, because gtest names
        // cannot hold blanks or punctuation.
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

}  // namespace
