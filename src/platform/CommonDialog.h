#pragma once

#include <cstdint>
#include <string>

// The one common dialog object. Its properties keep their values from one
// use to the next. Cancel, and any failure of a dialog, throws
// RunError(ErrorNumber::DialogCancelled) when CancelError is set.
class CommonDialog {
public:
    virtual ~CommonDialog() = default;

    bool CancelError = false;
    int32_t Flags = 0;
    std::u16string Filter;
    // The filter chosen in a file dialog, from 1; also the one it starts on.
    int32_t FilterIndex = 1;
    std::u16string FileName;
    int32_t Color = 0;
    std::u16string FontName;
    float FontSize = 0.0f;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;

    virtual void ShowOpen() = 0;
    virtual void ShowSave() = 0;
    virtual void ShowFont() = 0;
    virtual void ShowColor() = 0;
};
