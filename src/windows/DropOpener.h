#pragma once

#include <string>

// The open path that files dropped on a page take.
class DropOpener {
public:
    virtual ~DropOpener() = default;
    // Saves the book under its current name without a dialog; true when saved.
    virtual bool SaveBook() = 0;
    // Names the file in the book file and in the file dialog, sets
    // OpenWithoutDialog, clears the book when asked, and opens the book.
    // Reports its own failures.
    virtual void OpenDroppedFile(const std::u16string& path, bool clearBook) = 0;
};
