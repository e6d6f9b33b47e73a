#include "practice/Leaves.h"

#include "core/PageStore.h"

namespace {

// FNV-1a over the UTF-16 units: small, fixed and the same everywhere, as a
// progress file may move between machines with its books.
constexpr uint64_t Offset = 14695981039346656037ull;
constexpr uint64_t Prime = 1099511628211ull;

uint64_t Mix(uint64_t hash, std::u16string_view text)
{
    for (const char16_t unit : text) {
        hash = (hash ^ static_cast<uint8_t>(unit & 0xFF)) * Prime;
        hash = (hash ^ static_cast<uint8_t>(unit >> 8)) * Prime;
    }
    return hash;
}

}  // namespace

namespace Leaves {

uint64_t Key(std::u16string_view word, std::u16string_view meaning)
{
    uint64_t hash = Mix(Offset, word);
    // A unit no text holds between the two, so that "ab" + "c" and "a" + "bc" differ.
    hash = (hash ^ 0xFF) * Prime;
    hash = (hash ^ 0xFF) * Prime;
    hash = (hash ^ 0x01) * Prime;
    return Mix(hash, meaning);
}

uint64_t KeyAt(const PageStore& store, int wordPage)
{
    return Key(store.PageText(wordPage), store.PageText(wordPage + 1));
}

std::vector<Leaf> OfBook(const PageStore& store)
{
    std::vector<Leaf> leaves;
    leaves.reserve(static_cast<size_t>(store.PageCount / 2));
    for (int page = 1; page + 1 <= store.PageCount; page += 2) {
        const std::u16string_view word = store.PageText(page);
        const std::u16string_view meaning = store.PageText(page + 1);
        if (word.empty() && meaning.empty()) {
            continue;
        }
        leaves.push_back({page, Key(word, meaning)});
    }
    return leaves;
}

}  // namespace Leaves
