#pragma once

#include <string>

// Modal message boxes; every box carries the title "カード綴".
class MessageBox {
public:
    // Button sets and icons, combined by addition as the style of a box.
    enum Style : int {
        OkOnly = 0,
        OkCancel = 1,
        YesNoCancel = 3,
        YesNo = 4,
        Question = 32,
        Exclamation = 48,
        // The second button takes Enter: No, where Yes would destroy something.
        DefaultButton2 = 256,
    };
    enum Answer : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

    virtual ~MessageBox() = default;
    virtual int Show(const std::u16string& text, int style) = 0;
    // A box whose text leaves open what it is about (which page goes, for
    // one) carries a description: shown on a line of its own under the
    // text, read by assistive technology with it, and the box stands clear
    // of what it names. Boxes that cannot carry one show the text alone.
    virtual int ShowDescribed(const std::u16string& text, int style,
                              const std::u16string& description)
    {
        (void)description;
        return Show(text, style);
    }
};
