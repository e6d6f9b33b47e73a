#pragma once

#include <string>

// What the start and the End command ask of the rest of the program: the
// book file name, the settings file, the book file, the windows and the tray.
class ProgramSteps {
public:
    virtual ~ProgramSteps() = default;

    // Book file name and the common dialog's file name.
    virtual void SetBookFileName(const std::u16string& fileName) = 0;
    virtual void NameNewBook() = 0;  // the Data folder, "新規カード", ".txt"
    // Copies the book's full name into the common dialog; the first use of
    // the hidden owner window, which adds the tray icon.
    virtual void StoreDialogFileName() = 0;
    virtual void SetOpenWithoutDialog() = 0;

    virtual void LoadSettings() = 0;
    virtual void SaveSettings() = 0;
    virtual void OpenBook() = 0;
    // Save mode, without a dialog; false when the book was not saved.
    virtual bool SaveBook() = 0;

    virtual void ShowLeftWindow() = 0;
    virtual void CloseWindows() = 0;  // frmLeft, frmRight, frmAbout in that order
    virtual void RemoveTrayIcon() = 0;
    virtual void CloseDummyWindow() = 0;
    virtual void EndProcess() = 0;
};
