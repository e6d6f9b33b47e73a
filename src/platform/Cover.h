#pragma once

#include <cstdint>
#include <string>

// The cover of the closed book, as far as storage and the settings need it.
class Cover {
public:
    virtual ~Cover() = default;
    virtual void SetToolTip(const std::u16string& text) = 0;
    // The title follows the book's name, which a save may have changed.
    virtual void ShowBookName() = 0;
    // The index colour, as the cover's background shows it.
    virtual int32_t BackColor() const = 0;
};
