#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AnsiCodec.h"
#include "BookCommandsFixture.h"

namespace {

using RoundTripTest = BookCommandsFixture;

// Every character of the code page but the two line ends.
std::u16string EveryCharacter()
{
    AnsiCodec codec;
    std::u16string all;
    auto take = [&](const std::string& bytes) {
        std::u16string one = codec.Decode(bytes);
        if (one.size() == 1 && one[0] != u'\uFFFD' && one[0] != u'\r' && one[0] != u'\n') {
            all += one;
        }
    };
    for (int b = 0; b < 256; ++b) {
        take(std::string(1, static_cast<char>(b)));
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            take(std::string{static_cast<char>(lead), static_cast<char>(trail)});
        }
    }
    return all;
}

TEST_F(RoundTripTest, AFullBookComesBackSlotForSlot)
{
    const std::u16string all = EveryCharacter();
    const std::u16string names[] = {u"ＭＳ Ｐゴシック", u"Arial", u"HG丸ｺﾞｼｯｸM-PRO", u"ＭＳ 明朝", u"Noto Sans CJK JP"};
    PageStore& store = book.Store;
    store.PageCount = MaxPages;
    for (int page = 1; page <= MaxPages; ++page) {
        const size_t at = (static_cast<size_t>(page) * 7) % all.size();
        store.PageText(page) = all.substr(at, 1 + page % 12);
        store.PageFont(page) = FontSpec{FixedFontName(names[page % 5]), static_cast<int16_t>(8 + page % 60),
                                        page % 2 == 0, page % 3 == 0, page % 5 == 0, page % 7 == 0,
                                        page * 4099};
        store.PageColor(page) = page * 511 - 7;
    }
    // Every character at least once, somewhere.
    store.PageText(1) = all;

    std::vector<std::u16string> texts;
    std::vector<FontSpec> fonts;
    std::vector<int32_t> colors;
    for (int page = 1; page <= MaxPages; ++page) {
        texts.push_back(store.PageText(page));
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
