#pragma once

#include <optional>
#include <string>
#include <vector>

#include "storage/BookSource.h"
#include "storage/FileIdentity.h"
#include "storage/PageStyleFile.h"

class Book;
class clsFileManage;
class CommonDialog;
class Cover;
class FileLayer;
class KvtmlCodec;
class MessageBox;

// The file commands New, Open, Save and Save As on the one book. Each shows
// its own failures and returns normally. A book is read whole before it
// replaces the open one, so a failed open loses nothing.
class BookCommands {
public:
    BookCommands(Book& book, clsFileManage& BookFile, CommonDialog& cmdFile, MessageBox& messages,
                 Cover& cover, std::u16string programFolder, FileLayer& files);

    // The next OpenBook reads the file BookFile names, without a dialog.
    bool OpenWithoutDialog = false;
    // Reads .kvtml word lists; without it they open as no leaves.
    const KvtmlCodec* Kvtml = nullptr;

    void NewBook();
    void OpenBook();
    // Returns whether the book and its style file were written; on false the
    // caller stops as on Cancel.
    bool SaveBook(bool saveAs);

    // Opens fileName (a dropped file): on failure the open book stays.
    void OpenFile(const std::u16string& fileName);

    // The Data folder under the program's folder, "新規カード", ".txt".
    void NameNewBook();

    PageStyleFile& Styles() { return styles_; }

private:
    bool AskToSaveChanges();
    // Whether the save may write target: yes unless it is the book's file
    // and has changed since this program last read or wrote it, and the
    // user, asked, says no.
    bool MayWriteOver(const std::string& target);
    // The program's Data folder, where a new book is saved into it.
    void MakeDataFolder();
    bool ShowFileDialog(bool save);
    // Returns 0, or the number of the failure it has reported.
    int ReadBook(const std::u16string& fileName, BookSource& source);
    void TakeOver(BookSource source);
    void NameAfterList();
    void ShowFirstPage();
    void ShowWhatWasSaved();
    void ReportOpenError(int number, const std::u16string& fileName);
    void SetToolTip();

    Book& book_;
    clsFileManage& bookFile_;
    CommonDialog& cmdFile_;
    MessageBox& messages_;
    Cover& cover_;
    std::u16string programFolder_;
    FileLayer& files_;
    PageStyleFile styles_;
    // The open book's file as read: its format, and its lines' bytes.
    BookSource source_;
    // A new book, or one named at start-up that was not there: neither read
    // from its file nor written by this run, so its save must not replace
    // a file of its name (yesterday's new book has the same name).
    bool unwritten_ = false;
    // The book's file as this program last read or wrote it, and its name.
    std::optional<FileIdentity> known_;
    std::string knownName_;
    // What the last ReadBook read.
    FileIdentity read_;
    // Set by a read of a word list: what to tell about its rows. The list
    // itself is never written; the book made from it is a new book.
    std::optional<std::u16string> listMessage_;
};
