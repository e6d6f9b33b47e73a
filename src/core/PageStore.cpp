#include "core/PageStore.h"

#include <algorithm>

#include "platform/RunError.h"

PageStore::PageStore()
    : texts_(MaxPages), fonts_(MaxPages), colors_(MaxPages, 0)
{
}

std::size_t PageStore::SlotIndex(int page)
{
    if (page < 1 || page > MaxPages) {
        throw RunError(ErrorNumber::SubscriptOutOfRange);
    }
    return static_cast<std::size_t>(page - 1);
}

std::u16string& PageStore::PageText(int page) { return texts_[SlotIndex(page)]; }
const std::u16string& PageStore::PageText(int page) const { return texts_[SlotIndex(page)]; }
FontSpec& PageStore::PageFont(int page) { return fonts_[SlotIndex(page)]; }
const FontSpec& PageStore::PageFont(int page) const { return fonts_[SlotIndex(page)]; }
int32_t& PageStore::PageColor(int page) { return colors_[SlotIndex(page)]; }
int32_t PageStore::PageColor(int page) const { return colors_[SlotIndex(page)]; }

void PageStore::SetDefaults()
{
    DefaultFont = FontSpec{FixedFontName(u"ＭＳ Ｐゴシック"), 26, false, false, false, false, 0};
    DefaultColor = 0x00FFFFFF;
    IndexFont = FontSpec{u"HG丸ｺﾞｼｯｸM-PRO", 16, true, false, false, false,
                         static_cast<int32_t>(0x80000012u)};
    IndexColor = 0x00FFC0C0;
}

void PageStore::ClearBook()
{
    CurrentPage = 1;
    PageCount = 2;
    for (auto& text : texts_) {
        text.clear();
    }
    ResetPageFonts();
    ResetPageColors();
}

void PageStore::ResetPageFonts()
{
    std::fill(fonts_.begin(), fonts_.end(), DefaultFont);
}

void PageStore::ResetPageColors()
{
    std::fill(colors_.begin(), colors_.end(), DefaultColor);
}
