#include "storage/BookText.h"

#include "core/PageStore.h"
#include "platform/RunError.h"

namespace BookText {

std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        if (lines.size() == static_cast<size_t>(MaxPages))
            throw RunError(ErrorNumber::SubscriptOutOfRange);
        size_t cr = text.find(u'\r', start);
        if (cr == std::u16string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, cr - start));
        start = cr + 1;
        if (start < text.size() && text[start] == u'\n') ++start;
    }
    return lines;
}

std::u16string JoinPages(const PageStore& store) {
    std::u16string text;
    size_t size = 0;
    for (int i = 1; i <= store.PageCount; ++i) size += store.PageText(i).size() + 2;
    text.reserve(size);
    for (int i = 1; i <= store.PageCount; ++i) {
        text += store.PageText(i);
        text += u"\r\n";
    }
    return text;
}

}  // namespace BookText
