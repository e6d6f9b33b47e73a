#include "core/PageStore.h"

#include <algorithm>

#include "platform/RunError.h"

PageStore::Chunk::Chunk(const FontSpec& font, int32_t color)
{
    std::fill(std::begin(Fonts), std::end(Fonts), font);
    std::fill(std::begin(Colors), std::end(Colors), color);
}

void PageStore::ThrowOutsideTable()
{
    throw RunError(ErrorNumber::SubscriptOutOfRange);
}

void PageStore::MakeChunk(std::unique_ptr<Chunk>& chunk) const
{
    chunk = std::make_unique<Chunk>(untouchedFont_, untouchedColor_);
}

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
    ++clears_;
    CurrentPage = 1;
    PageCount = 2;
    for (const auto& chunk : chunks_) {
        if (chunk) {
            for (auto& text : chunk->Texts) {
                text.clear();
            }
            std::fill(std::begin(chunk->Origins), std::end(chunk->Origins), 0);
        }
    }
    ResetPageFonts();
    ResetPageColors();
}

void PageStore::ResetPageFonts()
{
    untouchedFont_ = DefaultFont;
    for (const auto& chunk : chunks_) {
        if (chunk) {
            std::fill(std::begin(chunk->Fonts), std::end(chunk->Fonts), DefaultFont);
        }
    }
}

void PageStore::ResetPageColors()
{
    untouchedColor_ = DefaultColor;
    for (const auto& chunk : chunks_) {
        if (chunk) {
            std::fill(std::begin(chunk->Colors), std::end(chunk->Colors), DefaultColor);
        }
    }
}
