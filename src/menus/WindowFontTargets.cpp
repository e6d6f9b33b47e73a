/*
 * Reads and sets fonts for the dialog on the book's pages and the cover window. Page fonts come
 * from the page store; the cover's font is the one last set, or else the stored index font.
 */
#include "menus/WindowFontTargets.h"

#include "core/Book.h"
#include "windows/frmLeft.h"

namespace {

DialogFont FromFontSpec(const FontSpec& font)
{
    return {font.Name,      static_cast<float>(font.Size), font.Bold, font.Italic,
            font.Underline, font.Strikethru,               font.Color};
}

}

WindowFontTargets::WindowFontTargets(Book& book, frmLeft& left) : book_(book), left_(left) {}

DialogFont WindowFontTargets::TextBoxFont(bool left) const
{
    // The right text box shows the slot after the current page, so CurrentPage 6 reads page 7.
    const int page = book_.Store.CurrentPage + (left ? 0 : 1);
    return FromFontSpec(book_.Store.PageFont(page));
}

DialogFont WindowFontTargets::CoverFont() const
{
    return coverFont_ ? *coverFont_ : FromFontSpec(book_.Store.IndexFont);
}

void WindowFontTargets::SetCoverFont(const DialogFont& font)
{
    left_.SetCoverFont(font.Name, font.Size, font.Bold, font.Italic, font.Underline, font.Strikethru);
    coverFont_ = font;
    left_.SetCoverForeColor(font.Color);
}

void WindowFontTargets::ApplyIndexColor(int32_t color)
{
    left_.ApplyIndexColor(color);
}
