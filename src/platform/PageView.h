#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the book core needs from one page window. Any setter may refuse its
// value by throwing RunError(380), leaving that property as it was.
class PageView {
public:
    virtual ~PageView() = default;
    virtual void SetText(std::u16string_view text) = 0;
    virtual void SetFontBold(bool bold) = 0;
    virtual void SetFontItalic(bool italic) = 0;
    // The fixed-form name of 15 characters, filling blanks included.
    virtual void SetFontName(const std::u16string& name) = 0;
    virtual void SetFontSize(int16_t points) = 0;
    virtual void SetFontStrikethru(bool strikethru) = 0;
    virtual void SetFontUnderline(bool underline) = 0;
    virtual void SetTextForeColor(int32_t color) = 0;
    virtual void SetTextBackColor(int32_t color) = 0;
    virtual void SetMenuBackColor(int32_t color) = 0;
    virtual void SetPageBackColor(int32_t color) = 0;
    virtual void SetPageForeColor(int32_t color) = 0;
    virtual void SetPageCaption(const std::u16string& caption) = 0;
    // The next keys typed go to this page, its caret at the end of its text.
    virtual void TakeKeyboard() {}
};
