#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/FontRecord.h"

inline constexpr int16_t MaxPages = 32766;

// The book in memory: 32766 page slots, the two counters and the four book
// defaults. Slots are numbered 1 to MaxPages; reaching outside them throws
// RunError(9), so no caller can write beyond the table.
//
// The slots are made a chunk at a time on their first use, each taking the
// look the untouched slots have, so that start-up and a small book do not
// pay for all 32766. A slot, once made, stays where it is: a reference to
// it lives as long as the store.
class PageStore {
public:
    std::u16string& PageText(int page);
    const std::u16string& PageText(int page) const;
    FontSpec& PageFont(int page);
    const FontSpec& PageFont(int page) const;
    int32_t& PageColor(int page);
    int32_t PageColor(int page) const;

    // The line of the book's file (1 for the first) that the page's text was
    // read from, or 0 for a page made since: a save gives the bytes of that
    // line back where the text is still the same. It moves with the page.
    int32_t& PageOrigin(int page);
    int32_t PageOrigin(int page) const;

    int16_t PageCount = 2;
    int16_t CurrentPage = 1;

    FontSpec DefaultFont;
    int32_t DefaultColor = 0;
    FontSpec IndexFont;
    int32_t IndexColor = 0;

    void SetDefaults();
    void ClearBook();
    // How many times the store was cleared: another number, another book.
    uint32_t Clears() const { return clears_; }
    void ResetPageFonts();
    void ResetPageColors();

private:
    static constexpr unsigned ChunkSlots = 1024;
    static constexpr unsigned ChunkCount = (MaxPages + ChunkSlots - 1) / ChunkSlots;

    struct Chunk {
        Chunk(const FontSpec& font, int32_t color);
        std::u16string Texts[ChunkSlots];
        FontSpec Fonts[ChunkSlots];
        int32_t Colors[ChunkSlots];
        int32_t Origins[ChunkSlots] = {};
    };

    // The slot of a page within its chunk, the chunk made on first use.
    // Inline, as moving every page of a full book goes through here.
    template <typename Member>
    auto& Slot(Member member, int page) const
    {
        const unsigned index = static_cast<unsigned>(page) - 1u;
        if (index >= static_cast<unsigned>(MaxPages)) {
            ThrowOutsideTable();
        }
        std::unique_ptr<Chunk>& chunk = chunks_[index / ChunkSlots];
        if (!chunk) {
            MakeChunk(chunk);
        }
        return ((*chunk).*member)[index % ChunkSlots];
    }
    [[noreturn]] static void ThrowOutsideTable();
    void MakeChunk(std::unique_ptr<Chunk>& chunk) const;

    // What a slot holds until it is first used.
    FontSpec untouchedFont_;
    int32_t untouchedColor_ = 0;
    uint32_t clears_ = 0;
    mutable std::array<std::unique_ptr<Chunk>, ChunkCount> chunks_;
};

inline std::u16string& PageStore::PageText(int page) { return Slot(&Chunk::Texts, page); }
inline const std::u16string& PageStore::PageText(int page) const { return Slot(&Chunk::Texts, page); }
inline FontSpec& PageStore::PageFont(int page) { return Slot(&Chunk::Fonts, page); }
inline const FontSpec& PageStore::PageFont(int page) const { return Slot(&Chunk::Fonts, page); }
inline int32_t& PageStore::PageColor(int page) { return Slot(&Chunk::Colors, page); }
inline int32_t PageStore::PageColor(int page) const { return Slot(&Chunk::Colors, page); }
inline int32_t& PageStore::PageOrigin(int page) { return Slot(&Chunk::Origins, page); }
inline int32_t PageStore::PageOrigin(int page) const { return Slot(&Chunk::Origins, page); }
