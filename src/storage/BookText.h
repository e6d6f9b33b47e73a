#pragma once

#include <string>
#include <string_view>
#include <vector>

class PageStore;

// The book text file's layout: one page per line, CR LF after every page.
namespace BookText {

// A line ends at CR LF or at a CR alone; a LF alone belongs to the line. A
// last line without an end still counts. More lines than the book can hold
// throw RunError(9). The lines point into text.
std::vector<std::u16string_view> SplitLines(std::u16string_view text);

// Pages 1 to PageCount, each followed by CR LF.
std::u16string JoinPages(const PageStore& store);

}  // namespace BookText
