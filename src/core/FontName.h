#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// A font's face name, shared by every copy: a book's 32766 page slots hold a
// handful of names between them, and filling them must neither allocate nor
// keep 32766 copies of the same text.
class FontName {
public:
    FontName();
    FontName(std::u16string name);
    FontName(const char16_t* name) : FontName(std::u16string(name)) {}
    FontName(const FontName&) = default;
    FontName(FontName&&) noexcept = default;
    // Filling thousands of slots with the name they already share must not
    // touch the shared count each time.
    FontName& operator=(const FontName& other)
    {
        if (text_ != other.text_) {
            text_ = other.text_;
        }
        return *this;
    }
    FontName& operator=(FontName&&) noexcept = default;

    operator const std::u16string&() const { return *text_; }
    operator std::u16string_view() const { return *text_; }
    const std::u16string& str() const { return *text_; }

    std::size_t size() const { return text_->size(); }
    bool empty() const { return text_->empty(); }
    std::u16string substr(std::size_t at, std::size_t count = std::u16string::npos) const
    {
        return text_->substr(at, count);
    }

    bool operator==(const FontName& other) const
    {
        return text_ == other.text_ || *text_ == *other.text_;
    }
    bool operator==(const std::u16string& other) const { return *text_ == other; }
    bool operator==(const char16_t* other) const { return *text_ == other; }

private:
    std::shared_ptr<const std::u16string> text_;
};
