#include "core/PageStore.h"

#include <algorithm>

#include "core/TextFolding.h"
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
    CurrentPage = 1;
    PageCount = 2;
    for (const auto& chunk : chunks_) {
        if (chunk) {
            for (auto& text : chunk->Texts) {
                text.clear();
            }
            chunk->FoldFresh.reset();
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

const std::u16string& PageStore::FoldedText(int page) const
{
    const std::u16string& text = Slot(&Chunk::Texts, page);
    Chunk& chunk = ChunkOf(page);
    const unsigned index = IndexIn(page);
    if (!chunk.Folded) {
        chunk.Folded = std::make_unique<std::u16string[]>(ChunkSlots);
    }
    if (!chunk.FoldFresh.test(index)) {
        chunk.Folded[index] = TextFolding::Fold(text);
        chunk.FoldFresh.set(index);
    }
    return chunk.Folded[index];
}

void PageStore::MoveSlot(int to, int from)
{
    // Both slots made and checked before either is touched.
    Slot(&Chunk::Texts, from);
    Slot(&Chunk::Texts, to);
    Chunk& source = ChunkOf(from);
    Chunk& target = ChunkOf(to);
    const unsigned s = IndexIn(from);
    const unsigned t = IndexIn(to);
    target.Texts[t] = std::move(source.Texts[s]);
    source.Texts[s].clear();
    target.Fonts[t] = source.Fonts[s];
    target.Colors[t] = source.Colors[s];
    const bool fresh = source.Folded && source.FoldFresh.test(s);
    if (fresh) {
        if (!target.Folded) {
            target.Folded = std::make_unique<std::u16string[]>(ChunkSlots);
        }
        target.Folded[t] = std::move(source.Folded[s]);
        source.Folded[s].clear();
    }
    target.FoldFresh.set(t, fresh);
    source.FoldFresh.set(s, fresh);
}
