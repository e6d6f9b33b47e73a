#include <gtest/gtest.h>

#include "core/PageStore.h"
#include "platform/RunError.h"

TEST(PageStore, ClearBookGivesEverySlotTheDefaultsInForce)
{
    PageStore store;
    store.SetDefaults();
    store.DefaultColor = 0x123456;
    store.PageText(MaxPages) = u"left over";
    store.CurrentPage = 7;
    store.PageCount = 9;
    store.ClearBook();
    EXPECT_EQ(store.PageCount, 2);
    EXPECT_EQ(store.CurrentPage, 1);
    for (int page : {1, 2, 3, 16000, int(MaxPages)}) {
        EXPECT_TRUE(store.PageText(page).empty());
        EXPECT_EQ(store.PageFont(page), store.DefaultFont);
        EXPECT_EQ(store.PageColor(page), 0x123456);
    }
}

TEST(PageStore, BuiltInDefaults)
{
    PageStore store;
    store.SetDefaults();
    EXPECT_EQ(store.DefaultFont.Name, u"ＭＳ Ｐゴシック       ");
    EXPECT_EQ(store.DefaultFont.Size, 26);
    EXPECT_EQ(store.DefaultColor, 0x00FFFFFF);
    EXPECT_EQ(store.IndexFont.Name, u"HG丸ｺﾞｼｯｸM-PRO");
    EXPECT_TRUE(store.IndexFont.Bold);
    EXPECT_EQ(store.IndexFont.Size, 16);
    EXPECT_EQ(static_cast<uint32_t>(store.IndexFont.Color), 0x80000012u);
    EXPECT_EQ(store.IndexColor, 0x00FFC0C0);
}

TEST(PageStore, SlotsOutsideTheTableRaiseNine)
{
    PageStore store;
    for (int page : {0, -1, int(MaxPages) + 1}) {
        try {
            store.PageText(page);
            FAIL() << page;
        } catch (const RunError& e) {
            EXPECT_EQ(e.Number(), 9);
        }
    }
}

// A store holding the built-in defaults, as a new book finds it.
class ClearedStore : public testing::Test {
protected:
    ClearedStore()
    {
        store.SetDefaults();
        store.ClearBook();
    }

    PageStore store;
};

TEST_F(ClearedStore, SlotsNotYetUsedHoldTheLookOfTheLastReset)
{
    FontSpec first = store.DefaultFont;
    first.Size = 11;
    store.DefaultFont = first;
    store.DefaultColor = 0x0000FF;
    store.ResetPageFonts();
    store.ResetPageColors();
    PageString& page1 = store.PageText(1);

    // A changed default reaches the slots only through the next reset.
    store.DefaultFont.Size = 40;
    store.DefaultColor = 0x00FF00;
    for (int page : {2, 1025, 20000, int(MaxPages)}) {
        EXPECT_EQ(store.PageFont(page).Size, 11) << page;
        EXPECT_EQ(store.PageColor(page), 0x0000FF) << page;
    }
    store.ResetPageColors();
    EXPECT_EQ(store.PageColor(30000), 0x00FF00);
    EXPECT_EQ(store.PageFont(30000).Size, 11);

    // Slots made later leave the earlier ones where they were.
    page1 = u"kept";
    EXPECT_EQ(store.PageText(1), u"kept");
    EXPECT_EQ(&store.PageText(1), &page1);
}

// Pages share their looks; a change to one page's look is its own.
TEST_F(ClearedStore, APageLookChangeLeavesThePagesThatSharedIt)
{
    FontSpec bold = store.DefaultFont;
    bold.Bold = true;
    store.SetPageFont(2, bold);
    store.CopyPageStyle(3, 2);
    store.SetPageColor(3, 0x00ABCDEF);
    store.ResetPageFonts();

    EXPECT_EQ(store.PageFont(1), store.DefaultFont);
    EXPECT_EQ(store.PageFont(2), store.DefaultFont);
    EXPECT_EQ(store.PageColor(2), store.DefaultColor);
    EXPECT_EQ(store.PageFont(3), store.DefaultFont);
    EXPECT_EQ(store.PageColor(3), 0x00ABCDEF) << "a font reset keeps each page's colour";
}

// One page recoloured over and over (every pick in the colour dialog), and
// then every page given a look of its own: more looks than a look's number
// can tell have been made, and none may be taken for another.
TEST_F(ClearedStore, LooksNoPageHoldsAnyMoreAreGivenUp)
{
    FontSpec large = store.DefaultFont;
    large.Size = 72;
    store.SetPageFont(2, large);
    const FontSpec& kept = store.PageFont(2);
    for (int32_t color = 0; color < 70000; ++color) store.SetPageColor(1, color);
    for (int page = 3; page <= MaxPages; ++page) store.SetPageColor(page, page);

    EXPECT_EQ(store.PageColor(1), 69999);
    EXPECT_EQ(store.PageFont(1), store.DefaultFont);
    EXPECT_EQ(store.PageFont(2), large);
    EXPECT_EQ(kept, large) << "a held look stays where it is";
    EXPECT_EQ(store.PageColor(2), store.DefaultColor);
    EXPECT_EQ(store.PageColor(MaxPages), MaxPages);
    EXPECT_EQ(store.PageFont(MaxPages), store.DefaultFont);
}
