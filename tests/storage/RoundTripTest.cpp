/*
 * Fills every slot of a full book with varied text, fonts and colours, saves it, clears the store
 * and opens the file again. Each page's text, font and colour must come back unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/CodePageCharacters.h"
#include "platform/AnsiCodec.h"
#include "BookCommandsFixture.h"

namespace {

using RoundTripTest = BookCommandsFixture;

TEST_F(RoundTripTest, AFullBookComesBackSlotForSlot)
{
    const std::u16string all = EveryCodePageCharacter(false);
    const std::u16string names[] = {u"ＭＳ Ｐゴシック", u"Arial", u"HG丸ｺﾞｼｯｸM-PRO", u"ＭＳ 明朝", u"Noto Sans CJK JP"};
    PageStore& store = book.Store;
    store.PageCount = MaxPages;
    for (int page = 1; page <= MaxPages; ++page) {
        // Start positions step by 7 through the character list, and lengths run from 1 to 12; for
        // example, page 5 takes 6 characters from position 35.
        const size_t at = (static_cast<size_t>(page) * 7) % all.size();
        store.PageText(page) = all.substr(at, 1 + page % 12);
        // The font name repeats every 5 pages and the size runs from 8 to 67. The four flags
        // repeat every 2, 3, 5 and 7 pages, and the colour is cut to its low 24 bits.
        store.SetPageFont(page, FontSpec{FixedFontName(names[page % 5]), static_cast<int16_t>(8 + page % 60),
                                        page % 2 == 0, page % 3 == 0, page % 5 == 0, page % 7 == 0,
                                        (page * 4099) & 0xFFFFFF});
        store.SetPageColor(page, page * 511 - 7);
    }
    // Every character at least once, somewhere.
    store.PageText(1) = all;

    // The expected values are copied before the save, because ClearBook empties the store before
    // the open.
    std::vector<std::u16string> texts;
    std::vector<FontSpec> fonts;
    std::vector<int32_t> colors;
    for (int page = 1; page <= MaxPages; ++page) {
        texts.emplace_back(store.PageText(page));
        fonts.push_back(store.PageFont(page));
        colors.push_back(store.PageColor(page));
    }

    bookFile.SetFileName(folder.File("full.txt"));
    ASSERT_TRUE(commands.SaveBook(false));
    store.ClearBook();
    OpenWithoutDialog("full.txt");
    ASSERT_TRUE(messages.Boxes.empty());
    ASSERT_EQ(store.PageCount, MaxPages);
    for (int page = 1; page <= MaxPages; ++page) {
        ASSERT_EQ(store.PageText(page), texts[page - 1]) << "page " << page;
        ASSERT_EQ(store.PageFont(page), fonts[page - 1]) << "page " << page;
        ASSERT_EQ(store.PageColor(page), colors[page - 1]) << "page " << page;
    }
}

}  // namespace
