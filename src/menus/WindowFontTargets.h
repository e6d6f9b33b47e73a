#pragma once

#include <optional>

#include "menus/FontTargets.h"

class Book;
class frmLeft;

// The font targets on the real windows. A text box shows the font of the
// page slot it displays, so that is where its font is read; the cover keeps
// the font last given to it (its fractional size included) and otherwise
// the stored cover font it was set up from.
class WindowFontTargets : public FontTargets {
public:
    WindowFontTargets(Book& book, frmLeft& left);

    DialogFont TextBoxFont(bool left) const override;
    DialogFont CoverFont() const override;
    void SetCoverFont(const DialogFont& font) override;
    void ApplyIndexColor(int32_t color) override;

private:
    Book& book_;
    frmLeft& left_;
    std::optional<DialogFont> coverFont_;
};
