#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/PageView.h"
#include "platform/RunError.h"

// Keeps the last value of every property and the order of the calls; can
// refuse font sizes below 1 the way a real text box does.
class RecordingPageView : public PageView {
public:
    void SetText(std::u16string_view text) override { Log("Text"); Text = text; }
    void SetFontBold(bool v) override { Log("Bold"); Bold = v; }
    void SetFontItalic(bool v) override { Log("Italic"); Italic = v; }
    void SetFontName(const std::u16string& name) override
    {
        Log("Name");
        if (RefuseLikeWindows && name.find_first_not_of(std::u16string_view(u"\0 \u3000", 3)) == std::u16string::npos) {
            throw RunError(ErrorNumber::InvalidPropertyValue);
        }
        FontName = name;
    }
    void SetFontSize(int16_t points) override
    {
        Log("Size");
        if ((RefuseSmallFonts && points < 1) || (RefuseLikeWindows && points > 2048)) {
            throw RunError(ErrorNumber::InvalidPropertyValue);
        }
        FontSize = points;
    }
    void SetFontStrikethru(bool v) override { Log("Strikethru"); Strikethru = v; }
    void SetFontUnderline(bool v) override { Log("Underline"); Underline = v; }
    void SetTextForeColor(int32_t c) override { Log("TextFore"); Color(c); TextFore = c; }
    void SetTextBackColor(int32_t c) override { Log("TextBack"); Color(c); TextBack = c; }
    void SetMenuBackColor(int32_t c) override { Log("MenuBack"); Color(c); MenuBack = c; }
    void SetPageBackColor(int32_t c) override { Log("PageBack"); Color(c); PageBack = c; }
    void SetPageForeColor(int32_t c) override { Log("PageFore"); Color(c); PageFore = c; }
    void SetPageCaption(const std::u16string& caption) override { Log("Caption"); Caption = caption; }
    void TakeKeyboard() override { Log("Keyboard"); ++KeyboardTaken; }

    bool RefuseSmallFonts = true;
    // Also sizes above 2048 points, names of blanks, and colours that are
    // neither RGB nor one of the 25 system colours, as the page windows do.
    bool RefuseLikeWindows = false;
    std::vector<std::string>* SharedLog = nullptr;  // to see the order across two views
    std::string Prefix;

    std::u16string Text, FontName, Caption;
    bool Bold = false, Italic = false, Strikethru = false, Underline = false;
    int16_t FontSize = 0;
    int32_t TextFore = 0, TextBack = 0, MenuBack = 0, PageBack = 0, PageFore = 0;
    int ShowCount = 0;  // number of SetText calls
    int KeyboardTaken = 0;

private:
    void Color(int32_t c) const
    {
        const auto bits = static_cast<uint32_t>(c);
        if (RefuseLikeWindows && (bits >> 24) != 0 && !((bits >> 24) == 0x80 && (bits & 0xFFFF00) == 0 && (bits & 0xFF) < 25)) {
            throw RunError(ErrorNumber::InvalidPropertyValue);
        }
    }

    void Log(const char* what)
    {
        if (std::string(what) == "Text") {
            ++ShowCount;
        }
        if (SharedLog) {
            SharedLog->push_back(Prefix + what);
        }
    }
};
