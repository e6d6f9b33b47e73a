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
    ++clears_;
    CurrentPage = 1;
    PageCount = 2;
    for (const auto& chunk : chunks_) {
        if (chunk) {
            for (auto& text : chunk->Texts) {
                text.clear();
            }
            std::fill(std::begin(chunk->Origins), std::end(chunk->Origins), 0);
            chunk->FoldStale = true;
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

std::u16string_view PageStore::FoldedText(int page) const
{
    const std::u16string& text = Slot(&Chunk::Texts, page);
    Chunk& chunk = ChunkOf(page);
    if (chunk.FoldStale) {
        Fold(chunk);
    }
    const FoldedChunk& folded = *chunk.Folded;
    const unsigned index = IndexIn(page);
    if (folded.Same.test(index)) {
        return text;
    }
    return std::u16string_view(folded.Texts)
        .substr(folded.Starts[index], folded.Starts[index + 1] - folded.Starts[index]);
}

void PageStore::Fold(Chunk& chunk)
{
    if (!chunk.Folded) {
        chunk.Folded = std::make_unique<FoldedChunk>();
    }
    FoldedChunk& folded = *chunk.Folded;
    folded.Texts.clear();
    // Room for every text of the chunk folded, so that folding long pages
    // does not move what is folded already from one buffer to a larger one.
    std::size_t room = 0;
    for (const std::u16string& text : chunk.Texts) {
        room += text.size();
    }
    folded.Texts.reserve(room);
    for (unsigned i = 0; i < ChunkSlots; ++i) {
        folded.Starts[i] = static_cast<uint32_t>(folded.Texts.size());
        folded.Same.set(i, TextFolding::FoldAppend(chunk.Texts[i], folded.Texts));
    }
    folded.Starts[ChunkSlots] = static_cast<uint32_t>(folded.Texts.size());
    // A chunk whose texts shrank, or fold to themselves, keeps no room it no
    // longer needs; a little is not worth copying every folded text for.
    if (folded.Texts.capacity() - folded.Texts.size() > folded.Texts.size() / 4) {
        folded.Texts.shrink_to_fit();
    }
    chunk.FoldStale = false;
}
