#pragma once

#include <string>
#include <string_view>

// How a page is named to someone who cannot see the pair of windows: its
// side and its number, as the page label shows it ("左ページ 2/3").
namespace PageNames {

// The page label's text: page number, "/", page count.
std::u16string Caption(int page, int count);

// The side and the page label's text.
std::u16string Name(bool left, const std::u16string& caption);

// A page of the store: its name where it is shown, its text in brackets, so
// that a question about it says which page it means. A page shown on
// neither side is named by its number alone.
std::u16string Described(int page, int currentPage, int count, std::u16string_view text);

}  // namespace PageNames
