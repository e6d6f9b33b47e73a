#pragma once

#include <cstdint>

#include "core/FontRecord.h"

class Book;
class CommonDialog;
class FontTargets;
struct DialogFont;
struct MenuTarget;

// The font and background colour submenus. Cancel, or any failure after the
// dialog settings are made, ends a command quietly: what was done stays
// done, the rest (its change flag included) is skipped. The page commands
// clear the menu target flags in every case; the cover commands never do.
class FontColorCommands {
public:
    enum class Pages { Odd, Even, This, All };

    FontColorCommands(Book& book, CommonDialog& dialog, MenuTarget& target, FontTargets& targets);

    void PageFont(Pages pages);
    void CoverFont();
    void PageColor(Pages pages);
    void CoverColor();

    static constexpr int32_t FontFlags = 259;  // screen and printer fonts, effects
    static constexpr int32_t ColorFlags = 2;   // custom colours opened

private:
    void PreloadFont(const DialogFont& font);
    DialogFont ChosenDialogFont() const;
    FontSpec ChosenFont() const;
    void ApplyPageFont(Pages pages);
    void ApplyPageColor(Pages pages, int32_t color);

    Book& book_;
    CommonDialog& dialog_;
    MenuTarget& target_;
    FontTargets& targets_;
};
