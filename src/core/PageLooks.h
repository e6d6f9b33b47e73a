#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "core/FontRecord.h"

// The book's distinct looks, a page font with a back colour, each kept once
// and shared by the pages that have it. The pages of a book mostly have a
// handful of looks between them: a page then holds a 2-byte number instead
// of a 36-byte font and colour, a megabyte less for a full book.
//
// A look counts its holders and is given up with its last one, so that
// changing one page's look again and again never fills the table. A look
// stays where it is while it is held: a reference to a held look's font
// stays good.
class PageLooks {
public:
    using Number = uint16_t;

    PageLooks() = default;
    PageLooks(const PageLooks&) = delete;
    PageLooks& operator=(const PageLooks&) = delete;

    // The look's number, the look made if no held one is like it, with
    // one more holder.
    Number Hold(const FontSpec& font, int32_t color);
    void Hold(Number look, uint32_t holders = 1) { looks_[look].Holders += holders; }
    void Release(Number look, uint32_t holders = 1);

    const FontSpec& Font(Number look) const { return looks_[look].Font; }
    int32_t Color(Number look) const { return looks_[look].Color; }
    // How many numbers have been given out, held or not.
    size_t Numbers() const { return looks_.size(); }

private:
    struct Look {
        FontSpec Font;
        int32_t Color = 0;
        uint32_t Holders = 0;
        size_t Hash = 0;
    };
    static size_t HashOf(const FontSpec& font, int32_t color);
    // The held looks by their hashes: open addressing with linear probing.
    // A place holds a look's number + 1 (0 when free) and the low half of
    // its hash, so that a probe reads no look but the ones it may want. A
    // book may give each of its 32766 pages a look of its own, and opening
    // it must stay quick.
    struct Place {
        uint32_t Look = 0;
        uint32_t Hash = 0;
    };
    size_t PlaceOf(size_t hash) const { return hash & (places_.size() - 1); }
    void Index(Number number);
    void Unindex(Number number);
    void GrowIndex();

    // A deque, as a vector's growth would move the looks under references.
    std::deque<Look> looks_;
    std::vector<Number> unheld_;
    std::vector<Place> places_ = std::vector<Place>(64);
    size_t indexed_ = 0;
};
