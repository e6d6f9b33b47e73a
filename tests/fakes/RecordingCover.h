/*
 * Stands in for the cover in tests: it keeps the last tool tip, counts tool-tip and book-name
 * calls, and reports Color as its back colour.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/Cover.h"

class RecordingCover : public Cover {
public:
    void SetToolTip(const std::u16string& text) override
    {
        ToolTip = text;
        ++ToolTipCount;
    }
    void ShowBookName() override { ++BookNameCount; }
    int32_t BackColor() const override { return Color; }

    std::u16string ToolTip;
    int ToolTipCount = 0;
    int BookNameCount = 0;
    int32_t Color = 0x00FFC0C0;
};
