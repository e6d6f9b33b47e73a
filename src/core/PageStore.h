#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/FontRecord.h"

inline constexpr int16_t MaxPages = 32766;

// The book in memory: 32766 page slots made once, the two counters and the
// four book defaults. Slots are numbered 1 to MaxPages; reaching outside
// them throws RunError(9), so no caller can write beyond the table.
class PageStore {
public:
    PageStore();

    std::u16string& PageText(int page);
    const std::u16string& PageText(int page) const;
    FontSpec& PageFont(int page);
    const FontSpec& PageFont(int page) const;
    int32_t& PageColor(int page);
    int32_t PageColor(int page) const;

    int16_t PageCount = 2;
    int16_t CurrentPage = 1;

    FontSpec DefaultFont;
    int32_t DefaultColor = 0;
    FontSpec IndexFont;
    int32_t IndexColor = 0;

    void SetDefaults();
    void ClearBook();
    void ResetPageFonts();
    void ResetPageColors();

private:
    static std::size_t SlotIndex(int page);

    std::vector<std::u16string> texts_;
    std::vector<FontSpec> fonts_;
    std::vector<int32_t> colors_;
};
