/*
 * Keeps each distinct font and colour once, with a count of its holders. Hold probes the index for
 * a look equal in hash and contents and adds a holder; failing that, it makes the look under a
 * number that Release gave up, or a new number, and indexes it. At zero holders, Release takes the
 * look out of the index and keeps its number for reuse. The index stays at most half full, so
 * every probe reaches a free place.
 */
#include "core/PageLooks.h"

#include <functional>
#include <string_view>

size_t PageLooks::HashOf(const FontSpec& font, int32_t color)
{
    size_t hash = std::hash<std::u16string_view>()(font.Name);
    for (const int64_t field : {int64_t{font.Size}, int64_t{font.Bold}, int64_t{font.Italic},
                                int64_t{font.Underline}, int64_t{font.Strikethru}, int64_t{font.Color},
                                int64_t{color}}) {
        hash = (hash ^ static_cast<size_t>(field)) * 0x9E3779B97F4A7C15u;
    }
    // A product's low bits depend only on the factors' low bits, so this shift folds the high bits
    // into the low ones that PlaceOf keeps.
    return hash ^ (hash >> 29);
}

PageLooks::Number PageLooks::Hold(const FontSpec& font, int32_t color)
{
    const size_t hash = HashOf(font, color);
    for (size_t place = PlaceOf(hash); places_[place].Look != 0; place = PlaceOf(place + 1)) {
        if (places_[place].Hash != static_cast<uint32_t>(hash)) continue;
        const auto number = static_cast<Number>(places_[place].Look - 1);
        Look& look = looks_[number];
        if (look.Color == color && look.Font == font) {
            ++look.Holders;
            return number;
        }
    }
    // Copied before any look is written: font may be a held look's own.
    Look made{font, color, 1, hash};
    Number number;
    if (!unheld_.empty()) {
        number = unheld_.back();
        unheld_.pop_back();
        looks_[number] = std::move(made);
    } else {
        // Pages and the store's own holds can never keep more looks apart
        // than a number can tell.
        number = static_cast<Number>(looks_.size());
        looks_.push_back(std::move(made));
    }
    Index(number);
    return number;
}

void PageLooks::Release(Number number, uint32_t holders)
{
    Look& look = looks_[number];
    look.Holders -= holders;
    if (look.Holders != 0) return;
    Unindex(number);
    unheld_.push_back(number);
}

void PageLooks::Index(Number number)
{
    // With 64 places the 32nd look still fits (2 * 32 = 64); the 33rd doubles the index to 128
    // first.
    if (2 * (indexed_ + 1) > places_.size()) GrowIndex();
    const size_t hash = looks_[number].Hash;
    size_t place = PlaceOf(hash);
    while (places_[place].Look != 0) place = PlaceOf(place + 1);
    places_[place] = Place{number + 1u, static_cast<uint32_t>(hash)};
    ++indexed_;
}

void PageLooks::Unindex(Number number)
{
    size_t place = PlaceOf(looks_[number].Hash);
    while (places_[place].Look != number + 1u) place = PlaceOf(place + 1);
    // Later looks of the same run move up into the gap where their probe
    // would pass it, so that no probe stops short of them.
    size_t next = place;
    for (;;) {
        next = PlaceOf(next + 1);
        if (places_[next].Look == 0) break;
        const size_t home = PlaceOf(places_[next].Hash);
        // True when the entry's home lies cyclically outside (place, next]. With a gap at 10, an
        // entry at 11 whose home is 10 moves up, while one at 12 whose home is 12 stays.
        const bool passesGap = place <= next ? (home <= place || home > next) : (home <= place && home > next);
        if (passesGap) {
            places_[place] = places_[next];
            place = next;
        }
    }
    places_[place] = Place{};
    --indexed_;
}

void PageLooks::GrowIndex()
{
    std::vector<Place> held;
    held.reserve(indexed_);
    for (const Place& place : places_) {
        if (place.Look != 0) held.push_back(place);
    }
    // Doubling keeps the size a power of two for PlaceOf's mask, and the stored 32-bit hash has
    // the low bits that the full one would use.
    places_.assign(places_.size() * 2, Place{});
    for (const Place& entry : held) {
        size_t place = PlaceOf(entry.Hash);
        while (places_[place].Look != 0) place = PlaceOf(place + 1);
        places_[place] = entry;
    }
}
