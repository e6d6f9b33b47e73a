/*
 * Runs the font and background colour submenu commands for the pages and the cover. Each command
 * sets up the one shared CommonDialog, preloads it where a font is involved, shows it, and reads
 * the choice back. Page commands go through ApplyPageFont or ApplyPageColor, which pick odd, even,
 * all or the sides flagged in MenuTarget, write to the book's editor and set the matching change
 * flag in book_.Flags. Cover commands write to the cover through FontTargets and to the book's
 * store instead. Every command sets the dialog's Flags itself, because font and colour commands
 * share the dialog and need different values.
 */
#include "menus/FontColorCommands.h"

#include <exception>

#include "core/Book.h"
#include "menus/DialogFont.h"
#include "menus/FontTargets.h"
#include "menus/MenuTarget.h"
#include "platform/CommonDialog.h"

FontColorCommands::FontColorCommands(Book& book, CommonDialog& dialog, MenuTarget& target,
                                     FontTargets& targets)
    : book_(book), dialog_(dialog), target_(target), targets_(targets)
{
}

// Every field is copied, so nothing from an earlier command's choice is left in the dialog.
void FontColorCommands::PreloadFont(const DialogFont& font)
{
    dialog_.FontName = font.Name;
    dialog_.FontSize = font.Size;
    dialog_.FontBold = font.Bold;
    dialog_.FontItalic = font.Italic;
    dialog_.FontUnderline = font.Underline;
    dialog_.FontStrikethru = font.Strikethru;
    dialog_.Color = font.Color;
}

// Returns the dialog's fields untouched, size included; ChosenFont below differs only in passing
// the size through FontSizeFromDialog.
DialogFont FontColorCommands::ChosenDialogFont() const
{
    return {dialog_.FontName,      dialog_.FontSize,       dialog_.FontBold, dialog_.FontItalic,
            dialog_.FontUnderline, dialog_.FontStrikethru, dialog_.Color};
}

FontSpec FontColorCommands::ChosenFont() const
{
    FontSpec font;
    font.Name = dialog_.FontName;
    font.Size = FontSizeFromDialog(dialog_.FontSize);
    font.Bold = dialog_.FontBold;
    font.Italic = dialog_.FontItalic;
    font.Underline = dialog_.FontUnderline;
    font.Strikethru = dialog_.FontStrikethru;
    font.Color = dialog_.Color;
    return font;
}

void FontColorCommands::ApplyPageFont(Pages pages)
{
    ChangeFlags& flags = book_.Flags;
    switch (pages) {
    case Pages::Odd:
        // ChosenFont is read only after the dialog has been shown, so it holds the user's choice.
        // Odd and Even differ only in the first argument of the same call.
        book_.Editor.SetPagesFont(1, 2, ChosenFont());
        flags.OddFontChanged = true;
        break;
    case Pages::Even:
        book_.Editor.SetPagesFont(2, 2, ChosenFont());
        flags.EvenFontChanged = true;
        break;
    case Pages::All:
        book_.Editor.SetAllPagesFont(ChosenFont());
        flags.AllFontChanged = true;
        break;
    case Pages::This:
        // The dialog belongs to the side whose flag is set; with one flag
        // set it is shown exactly once.
        for (const bool left : {true, false}) {
            if (left ? target_.LeftSelected : target_.RightSelected) {
                PreloadFont(targets_.TextBoxFont(left));
                dialog_.ShowFont();
                book_.Editor.SetThisPageFont(left, ChosenFont());
            }
        }
        // Reached only if no dialog in the loop threw, so a cancel on the second side keeps the
        // first side's change but leaves the flag unset.
        flags.ThisFontChanged = true;
        break;
    }
}

void FontColorCommands::PageFont(Pages pages)
{
    dialog_.CancelError = true;
    dialog_.Flags = FontFlags;
    try {
        // For This, the dialog is not shown here, because ApplyPageFont shows it once per selected
        // side.
        if (pages != Pages::This) {
            if (target_.LeftSelected) {
                PreloadFont(targets_.TextBoxFont(true));
            }
            // When both sides are flagged, the right box's font is loaded last, so the dialog
            // opens showing it. When neither is flagged, the dialog keeps whatever its fields held
            // from the last use.
            if (target_.RightSelected) {
                PreloadFont(targets_.TextBoxFont(false));
            }
            dialog_.ShowFont();
        }
        ApplyPageFont(pages);
    } catch (const std::exception&) {
        // Cancel or a refused value: stop here without a message.
    }
    // Runs after the try as well as after the catch, so the flags are cleared whether the command
    // succeeded or was cancelled.
    target_.MenuFlagReset();
}

void FontColorCommands::CoverFont()
{
    dialog_.CancelError = true;
    try {
        // Here the preload sits inside the try, so a failure reading the cover's font also ends
        // the command quietly.
        PreloadFont(targets_.CoverFont());
        dialog_.Flags = FontFlags;
        dialog_.ShowFont();
        // The cover is updated before the store. A cancel at ShowFont leaves both unchanged.
        targets_.SetCoverFont(ChosenDialogFont());
        // The cover shows the fraction at once; the stored font keeps whole
        // points and the name at any length.
        book_.Store.IndexFont = ChosenFont();
    } catch (const std::exception&) {
    }
}

void FontColorCommands::ApplyPageColor(Pages pages, int32_t color)
{
    ChangeFlags& flags = book_.Flags;
    switch (pages) {
    case Pages::Odd:
        book_.Editor.SetPagesColor(color, 1, 2);
        flags.OddColorChanged = true;
        break;
    case Pages::Even:
        book_.Editor.SetPagesColor(color, 2, 2);
        flags.EvenColorChanged = true;
        break;
    case Pages::All:
        book_.Editor.SetAllPagesColor(color);
        flags.AllColorChanged = true;
        break;
    case Pages::This:
        // Unlike the font command, one colour choice serves both flagged sides, and the dialog is
        // not opened per side.
        if (target_.LeftSelected) {
            book_.Editor.SetThisPageColor(true, color);
        }
        if (target_.RightSelected) {
            book_.Editor.SetThisPageColor(false, color);
        }
        flags.ThisColorChanged = true;
        break;
    }
}

void FontColorCommands::PageColor(Pages pages)
{
    dialog_.CancelError = true;
    dialog_.Flags = ColorFlags;
    try {
        dialog_.ShowColor();
        ApplyPageColor(pages, dialog_.Color);
    } catch (const std::exception&) {
    }
    target_.MenuFlagReset();
}

void FontColorCommands::CoverColor()
{
    dialog_.CancelError = true;
    dialog_.Flags = ColorFlags;
    try {
        dialog_.ShowColor();
        // ApplyIndexColor stores nothing, so this write to the store is what keeps the colour; the
        // call below only paints the windows.
        book_.Store.IndexColor = dialog_.Color;
        targets_.ApplyIndexColor(book_.Store.IndexColor);
    } catch (const std::exception&) {
    }
}
