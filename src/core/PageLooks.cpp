#include "core/PageLooks.h"

#include <functional>
#include <string_view>

size_t PageLooks::HashOf(const FontSpec& font, int32_t color)
{
    size_t hash = std::hash<std::u16string_view>()(font.Name);
    for (const int64_t field : {int64_t{font.Size}, int64_t{font.Bold}, int64_t{font.Italic},
                                int64_t{font.Underline}, int64_t{font.Strikethru}, int64_t{font.Color},
                                int64_t{color}}) {
        hash = hash * 1000003u ^ std::hash<int64_t>()(field);
    }
    return hash;
}

PageLooks::Number PageLooks::Hold(const FontSpec& font, int32_t color)
{
    const size_t hash = HashOf(font, color);
    auto [first, last] = byHash_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        Look& look = looks_[it->second];
        if (look.Color == color && look.Font == font) {
            ++look.Holders;
            return it->second;
        }
    }
    // Copied before any look is written: font may be a held look's own.
    Look made{font, color, 1};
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
    byHash_.emplace(hash, number);
    return number;
}

void PageLooks::Release(Number number, uint32_t holders)
{
    Look& look = looks_[number];
    look.Holders -= holders;
    if (look.Holders != 0) return;
    auto [first, last] = byHash_.equal_range(HashOf(look.Font, look.Color));
    for (auto it = first; it != last; ++it) {
        if (it->second == number) {
            byHash_.erase(it);
            break;
        }
    }
    unheld_.push_back(number);
}
