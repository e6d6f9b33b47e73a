#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/FontRecord.h"
#include "core/PageLooks.h"
#include "core/PageString.h"

inline constexpr int16_t MaxPages = 32766;

// The book in memory: 32766 page slots, the two counters and the four book
// defaults. Slots are numbered 1 to MaxPages; reaching outside them throws
// RunError(9), so no caller can write beyond the table.
//
// The slots are made a chunk at a time on their first use, each taking the
// look the untouched slots have, so that start-up and a small book do not
// pay for all 32766. A slot, once made, stays where it is: a reference to
// its text lives as long as the store. The looks are kept apart, once each
// (PageLooks).
class PageStore {
public:
    PageStore();
    PageStore(const PageStore&) = delete;
    PageStore& operator=(const PageStore&) = delete;

    // A page's text. A reference to it stays good while the store does.
    PageString& PageText(int page);
    const PageString& PageText(int page) const;
    // A page's look. The reference stays good while the page keeps its font.
    const FontSpec& PageFont(int page) const;
    int32_t PageColor(int page) const;
    void SetPageFont(int page, const FontSpec& font);
    void SetPageColor(int page, int32_t color);
    void SetPageStyle(int page, const FontSpec& font, int32_t color);
    // Page to takes the font and colour that page from has.
    void CopyPageStyle(int to, int from);

    // The line of the book's file (1 for the first) that the page's text was
    // read from, or 0 for a page made since: a save gives the bytes of that
    // line back where the text is still the same. It moves with the page.
    int32_t PageOrigin(int page) const;
    void SetPageOrigin(int page, int32_t line);
    // Every page's origin becomes 0, as a page made since has: a book whose
    // file's bytes are not kept needs no origins, and a full book's take
    // 128 KiB.
    void ForgetOrigins();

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
        explicit Chunk(PageLooks::Number look);
        PageString Texts[ChunkSlots];
        PageLooks::Number Looks[ChunkSlots];
        // Made with the first origin that is not 0.
        std::unique_ptr<int32_t[]> Origins;
    };

    // The chunk of a page's slot (index is the page less 1), made on first
    // use. Inline, as moving every page of a full book goes through here.
    Chunk& ChunkOf(unsigned index) const
    {
        if (index >= static_cast<unsigned>(MaxPages)) {
            ThrowOutsideTable();
        }
        std::unique_ptr<Chunk>& chunk = chunks_[index / ChunkSlots];
        if (!chunk) {
            MakeChunk(chunk);
        }
        return *chunk;
    }
    template <typename Member>
    auto& Slot(Member member, int page) const
    {
        const unsigned index = static_cast<unsigned>(page) - 1u;
        return (ChunkOf(index).*member)[index % ChunkSlots];
    }
    [[noreturn]] static void ThrowOutsideTable();
    void MakeChunk(std::unique_ptr<Chunk>& chunk) const;
    void SetLook(int page, PageLooks::Number look);
    // Every made slot's look, and the untouched one, changed by change
    // (a FontSpec& and an int32_t& to change), each distinct look once.
    template <typename Change>
    void ChangeEveryLook(Change change);

    mutable PageLooks looks_;
    // The look a slot has until it is first used; the store holds it once.
    PageLooks::Number untouchedLook_;
    uint32_t clears_ = 0;
    mutable std::array<std::unique_ptr<Chunk>, ChunkCount> chunks_;
};

inline PageString& PageStore::PageText(int page) { return Slot(&Chunk::Texts, page); }
inline const PageString& PageStore::PageText(int page) const { return Slot(&Chunk::Texts, page); }
inline const FontSpec& PageStore::PageFont(int page) const { return looks_.Font(Slot(&Chunk::Looks, page)); }
inline int32_t PageStore::PageColor(int page) const { return looks_.Color(Slot(&Chunk::Looks, page)); }
