/*
 * Stores a page's text either in place, for up to six units, or in an exact-size heap block whose
 * address is copied into the units' bytes; size_ alone tells which. Moves copy those bytes and
 * zero the source's size, so the source then counts as in place and frees nothing.
 */
#include "core/PageString.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "platform/UnicodeCodec.h"

char16_t* PageString::Heap() const noexcept
{
    char16_t* block = nullptr;
    // memcpy moves the address in and out of the char16_t array without reading it through a
    // pointer of another type.
    std::memcpy(&block, units_, sizeof block);
    return block;
}

void PageString::SetHeap(char16_t* block) noexcept
{
    std::memcpy(units_, &block, sizeof block);
}

void PageString::Free() noexcept
{
    if (!IsInPlace()) delete[] Heap();
}

PageString::PageString(PageString&& other) noexcept
{
    std::memcpy(units_, other.units_, sizeof units_);
    size_ = std::exchange(other.size_, 0);
}

PageString& PageString::operator=(const PageString& other)
{
    if (this != &other) Assign(other.View());
    return *this;
}

PageString& PageString::operator=(PageString&& other) noexcept
{
    if (this != &other) {
        Free();
        std::memcpy(units_, other.units_, sizeof units_);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

PageString& PageString::operator=(std::u16string_view text)
{
    Assign(text);
    return *this;
}

void PageString::clear() noexcept
{
    Free();
    size_ = 0;
}

void PageString::Assign(std::u16string_view text)
{
    if (text.size() > std::numeric_limits<uint32_t>::max()) throw std::length_error("page text too long");
    // The new text is copied before the old is given up: it may be a part of it.
    if (text.size() <= InPlace) {
        char16_t units[InPlace];
        std::copy(text.begin(), text.end(), units);
        Free();
        std::copy_n(units, text.size(), units_);
    } else {
        auto* block = new char16_t[text.size()];
        std::copy(text.begin(), text.end(), block);
        Free();
        SetHeap(block);
    }
    size_ = static_cast<uint32_t>(text.size());
}

std::ostream& operator<<(std::ostream& out, const PageString& text)
{
    return out << UnicodeCodec::EncodeUtf8(text.View());
}
