/*
 * Builds the shared setting for the window tests: one QApplication, a book reset to built-in
 * defaults and given a file name, the real left and right page windows, and recording
 * implementations of the popup menus, drop opener and key actions that note each call instead of
 * acting. The constructor attaches these, with the message box, key command and command gate, to
 * the left window's input, so keys and menus reach the recorders. ShowTenPagesAtFive gives the
 * usual order of calls: Initialise and show the left window, lift the cover with OpenBook, then
 * fill and display the pages with MakePages.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <string>
#include <vector>

#include "core/Book.h"
#include "core/CommandGate.h"
#include "core/KeyCommand.h"
#include "fakes/RecordingMessageBox.h"
#include "platform/RunError.h"
#include "storage/clsFileManage.h"
#include "windows/DropOpener.h"
#include "windows/PageTextBox.h"
#include "windows/PopupMenus.h"
#include "windows/TwipScale.h"
#include "windows/frmLeft.h"
#include "windows/frmRight.h"

class RecordingPopups : public PopupMenus {
public:
    // Each call appends a name that says which window asked, so a test can compare Calls with the
    // sequence it expects.
    void PopUpMainMenu(bool left) override { Calls.push_back(left ? "main left" : "main right"); }
    void PopUpMainMenuAt(bool left, const QPoint& at) override
    {
        Calls.push_back(left ? "main left at" : "main right at");
        // Only the latest point is kept; each call overwrites it.
        At = at;
    }
    void PopUpPageMenu(bool left) override { Calls.push_back(left ? "page left" : "page right"); }
    void SetIndexItemsEnabled(bool enabled) override { IndexItemsEnabled = enabled; }
    std::vector<std::string> Calls;
    bool IndexItemsEnabled = false;
    QPoint At;
};

class RecordingDropOpener : public DropOpener {
public:
    // Returns SaveSucceeds, so a test can set it false to make saving fail.
    bool SaveBook() override
    {
        Calls.push_back(u"save");
        return SaveSucceeds;
    }
    void OpenDroppedFile(const std::u16string& path, bool clearBook) override
    {
        // A call for /books/a.txt with clearBook set is recorded as "clear+open /books/a.txt".
        Calls.push_back((clearBook ? u"clear+open " : u"open ") + path);
    }
    bool SaveSucceeds = true;
    std::vector<std::u16string> Calls;
};

// The cover operations run on the real window; the rest are recorded.
class WindowKeyActions : public KeyActions {
public:
    explicit WindowKeyActions(frmLeft& left) : left_(left) {}
    void NewBook() override { Calls.push_back("New"); }
    void OpenBook() override { Calls.push_back("Open"); }
    void SaveBook() override { Calls.push_back("Save"); }
    void End() override { Calls.push_back("End"); }
    void OpenCover() override { left_.opbSplash_MouseDown(0, 0, 0, 0); }
    void CloseCover() override { left_.CloseBook(); }
    void OpenFind() override { Calls.push_back("Find"); }
    void FindAgain(bool forward) override { Calls.push_back(forward ? "FindNext" : "FindPrevious"); }
    void Speak() override { Calls.push_back("Speak"); }
    void SwitchPracticeSpeech() override { Calls.push_back("SwitchPracticeSpeech"); }
    std::vector<std::string> Calls;

private:
    // Held by reference: the fixture declares left before actions, so the window is built before
    // this object and destroyed after it.
    frmLeft& left_;
};

inline QApplication& TestApplication()
{
    // Reuses the application an earlier test made, since a process holds only one; argc and argv
    // are static because QApplication keeps referring to them for its whole life.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *app;
    }
    static int argc = 1;
    static char name[] = "windows_tests";
    static char* argv[] = {name, nullptr};
    return *new QApplication(argc, argv);
}

// A new book "新規カード" in built-in defaults, shown in the two real windows,
// initialised and closed, with every link of the input attached.
class WindowFixture : public ::testing::Test {
protected:
    WindowFixture()
    {
        book.Store.SetDefaults();
        book.Store.ClearBook();
        bookFile.SetPath(u"/books/Data");
        bookFile.SetName(u"新規カード");
        bookFile.SetExtension(u".txt");
        // Runs after every member below is built, so each pointer taken here is to a finished
        // object; one slot is passed empty.
        left.AttachInput({&keys, &popups, &drops, &messages, {}, &gate});
    }

    // A book of `count` pages "p1", "p2", ... opened at `current`.
    void MakePages(int count, int current = 1)
    {
        // The store keeps these counts as 16-bit values.
        book.Store.PageCount = static_cast<int16_t>(count);
        book.Store.CurrentPage = static_cast<int16_t>(current);
        for (int page = 1; page <= count; ++page) {
            // Page 10, for example, gets the text p10.
            book.Store.PageText(page) = std::u16string(u"p").append(QString::number(page).toStdU16String());
        }
        book.Display.ShowPages();
    }

    void OpenBook() { left.opbSplash_MouseDown(1, 0, 0, 0); }

    // The windows shown with a book of ten pages opened at page 5.
    void ShowTenPagesAtFive()
    {
        left.Initialise();
        left.show();
        OpenBook();
        MakePages(10, 5);
    }

    QString Shown(const PageWindow& window) const { return window.txtMain->toPlainText(); }

    // Declared first so the application exists before any widget below is built; members are built
    // in this order, and book, left, actions and keys each take references to members declared
    // above them.
    QApplication& app = TestApplication();
    RecordingMessageBox messages;
    Book book{messages};
    clsFileManage bookFile{u"/books"};
    frmRight right{book};
    frmLeft left{book, right, bookFile};
    RecordingPopups popups;
    RecordingDropOpener drops;
    WindowKeyActions actions{left};
    CommandGate gate;
    KeyCommand keys{book, actions, &gate};
};
