/*
 * Keeps page texts, look numbers and optional line origins in chunks of 1024 slots, each chunk
 * made on first touch with every slot taking the untouched look. Look changes go through SetLook,
 * whose callers hold the new look before it releases the old one. ChangeEveryLook rewrites every
 * made slot and then the untouched look, so chunks made afterwards start with the changed one.
 */
#include "core/PageStore.h"

#include <algorithm>
#include <vector>

#include "platform/RunError.h"

PageStore::Chunk::Chunk(PageLooks::Number look)
{
    std::fill(std::begin(Looks), std::end(Looks), look);
}

// The store's own hold keeps the untouched look's holders above zero while no slot has it.
PageStore::PageStore() : untouchedLook_(looks_.Hold(FontSpec{}, 0)) {}

void PageStore::ThrowOutsideTable()
{
    throw RunError(ErrorNumber::SubscriptOutOfRange);
}

void PageStore::MakeChunk(std::unique_ptr<Chunk>& chunk) const
{
    chunk = std::make_unique<Chunk>(untouchedLook_);
    looks_.Hold(untouchedLook_, ChunkSlots);
}

void PageStore::SetLook(int page, PageLooks::Number look)
{
    // The new look is already held, so storing a slot's own look again never drops it to zero
    // holders on the way.
    PageLooks::Number& slot = Slot(&Chunk::Looks, page);
    looks_.Release(slot);
    slot = look;
}

void PageStore::SetPageFont(int page, const FontSpec& font)
{
    SetLook(page, looks_.Hold(font, PageColor(page)));
}

void PageStore::SetPageColor(int page, int32_t color)
{
    SetLook(page, looks_.Hold(PageFont(page), color));
}

void PageStore::SetPageStyle(int page, const FontSpec& font, int32_t color)
{
    SetLook(page, looks_.Hold(font, color));
}

void PageStore::CopyPageStyle(int to, int from)
{
    const PageLooks::Number look = Slot(&Chunk::Looks, from);
    // Held before SetLook's release: with to equal to from, the release alone could free the look
    // being stored.
    looks_.Hold(look);
    SetLook(to, look);
}

int32_t PageStore::PageOrigin(int page) const
{
    // Page 0 and negative pages wrap to huge indexes, so ChunkOf throws for them as it does for
    // pages past MaxPages.
    const unsigned index = static_cast<unsigned>(page) - 1u;
    const Chunk& chunk = ChunkOf(index);
    return chunk.Origins ? chunk.Origins[index % ChunkSlots] : 0;
}

void PageStore::SetPageOrigin(int page, int32_t line)
{
    const unsigned index = static_cast<unsigned>(page) - 1u;
    Chunk& chunk = ChunkOf(index);
    if (!chunk.Origins) {
        // A chunk with no table reads 0 for every page, so storing a 0 needs no table; make_unique
        // value-initialises a new table to zeros.
        if (line == 0) return;
        chunk.Origins = std::make_unique<int32_t[]>(ChunkSlots);
    }
    chunk.Origins[index % ChunkSlots] = line;
}

void PageStore::ForgetOrigins()
{
    for (const auto& chunk : chunks_) {
        if (chunk) chunk->Origins.reset();
    }
}

void PageStore::SetDefaults()
{
    DefaultFont = FontSpec{FixedFontName(u"ＭＳ Ｐゴシック"), 26, false, false, false, false, 0};
    DefaultColor = 0x00FFFFFF;
    IndexFont = FontSpec{u"HG丸ｺﾞｼｯｸM-PRO", 16, true, false, false, false,
                         static_cast<int32_t>(0x80000012u)};
    IndexColor = 0x00FFC0C0;
}

template <typename Change>
void PageStore::ChangeEveryLook(Change change)
{
    // Each look becomes its changed one once, however many slots share it.
    std::vector<int32_t> changed(looks_.Numbers(), -1);
    auto changedOf = [&](PageLooks::Number look) {
        if (changed[look] < 0) {
            FontSpec font = looks_.Font(look);
            int32_t color = looks_.Color(look);
            change(font, color);
            // Held before the slot's old look is released, so a look that the change leaves as it
            // is keeps its number.
            const PageLooks::Number made = looks_.Hold(font, color);
            changed[look] = made;
            return made;
        }
        const auto made = static_cast<PageLooks::Number>(changed[look]);
        looks_.Hold(made);
        return made;
    };
    for (const auto& chunk : chunks_) {
        if (!chunk) continue;
        for (PageLooks::Number& slot : chunk->Looks) {
            const PageLooks::Number made = changedOf(slot);
            looks_.Release(slot);
            slot = made;
        }
    }
    // Done last, so chunks made later take the changed look; the store's single hold moves to it.
    const PageLooks::Number untouched = changedOf(untouchedLook_);
    looks_.Release(untouchedLook_);
    untouchedLook_ = untouched;
}

void PageStore::ClearBook()
{
    // A new count tells PageHistory, in Forget, that its edits were of another book.
    ++clears_;
    CurrentPage = 1;
    PageCount = 2;
    for (const auto& chunk : chunks_) {
        if (chunk) {
            for (auto& text : chunk->Texts) {
                text.clear();
            }
        }
    }
    ForgetOrigins();
    ChangeEveryLook([this](FontSpec& font, int32_t& color) {
        font = DefaultFont;
        color = DefaultColor;
    });
}

void PageStore::ResetPageFonts()
{
    ChangeEveryLook([this](FontSpec& font, int32_t&) { font = DefaultFont; });
}

void PageStore::ResetPageColors()
{
    ChangeEveryLook([this](FontSpec&, int32_t& color) { color = DefaultColor; });
}
