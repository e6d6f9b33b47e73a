/*
 * Names pages for someone who cannot see the windows: the number over the count, a side word for a
 * page shown in either window, and the page's text in corner brackets.
 */
#include "core/PageNames.h"

namespace {

std::u16string Digits(int number)
{
    std::u16string text;
    for (char c : std::to_string(number)) {
        text.push_back(static_cast<char16_t>(c));
    }
    return text;
}

}  // namespace

namespace PageNames {

std::u16string Caption(int page, int count)
{
    return Digits(page) + u"/" + Digits(count);
}

std::u16string Name(bool left, const std::u16string& caption)
{
    return (left ? u"左ページ " : u"右ページ ") + caption;
}

std::u16string Described(int page, int currentPage, int count, std::u16string_view text)
{
    const std::u16string caption = Caption(page, count);
    std::u16string name;
    // With currentPage 4, page 4 is named left, page 5 right, and page 7 by its number alone.
    if (page == currentPage || page == currentPage + 1) {
        name = Name(page == currentPage, caption);
    } else {
        name = u"ページ " + caption;
    }
    name += u"「";
    name += text;
    return name + u"」";
}

}  // namespace PageNames
