#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

// One page's text in 16 bytes instead of a std::u16string's 32. A word of
// up to six units is kept in place; a longer text in a heap block of just
// its length, with no room to grow and no terminator. A full book of short
// pages takes a megabyte less this way, and pages are rarely edited, so
// growing a text in place is not worth the room.
class PageString {
public:
    static constexpr size_t InPlace = 6;

    PageString() noexcept = default;
    explicit PageString(std::u16string_view text) { Assign(text); }
    PageString(const PageString& other) : PageString(other.View()) {}
    PageString(PageString&& other) noexcept;
    PageString& operator=(const PageString& other);
    PageString& operator=(PageString&& other) noexcept;
    // The text may be a part of this one.
    PageString& operator=(std::u16string_view text);
    ~PageString() { Free(); }

    std::u16string_view View() const noexcept { return {data(), size_}; }
    operator std::u16string_view() const noexcept { return View(); }
    const char16_t* data() const noexcept { return IsInPlace() ? units_ : Heap(); }
    size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    void clear() noexcept;

    friend bool operator==(const PageString& a, std::u16string_view b) noexcept { return a.View() == b; }
    friend bool operator==(const PageString& a, const PageString& b) noexcept { return a.View() == b.View(); }
    // The text as UTF-8, for a message that shows it.
    friend std::ostream& operator<<(std::ostream& out, const PageString& text);

private:
    bool IsInPlace() const noexcept { return size_ <= InPlace; }
    char16_t* Heap() const noexcept;
    void SetHeap(char16_t* block) noexcept;
    void Assign(std::u16string_view text);
    void Free() noexcept;

    // The units themselves, or the heap block's address in the first bytes.
    alignas(char16_t*) char16_t units_[InPlace]{};
    uint32_t size_ = 0;
};

static_assert(sizeof(PageString) == 16);
