#pragma once

// The commands of the menus that other parts of the program own: the file
// commands, closing the book to its cover and the End command.
class MenuActions {
public:
    virtual ~MenuActions() = default;
    virtual void NewBook() = 0;
    virtual void OpenBook() = 0;               // with the open dialog
    virtual void SaveBook(bool saveAs) = 0;    // saveAs: the dialog first
    virtual void CloseBook() = 0;              // back to the cover
    virtual void End() = 0;                    // the End command
};
