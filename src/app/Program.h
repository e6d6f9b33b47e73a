#pragma once

#include <string>

#include <QByteArray>

#include "app/FontConfigFamilies.h"
#include "core/Book.h"
#include "core/KeyCommand.h"
#include "core/Lifecycle.h"
#include "core/ProgramSteps.h"
#include "menus/DialogPlacement.h"
#include "menus/KvtmlFile.h"
#include "menus/MenuActions.h"
#include "menus/QtMessageBox.h"
#include "menus/WindowFontTargets.h"
#include "menus/frmDummy.h"
#include "platform/PosixFileLayer.h"
#include "platform/ProgramFolders.h"
#include "recovery/RecoveryKeeper.h"
#include "storage/BookCommands.h"
#include "storage/Settings.h"
#include "storage/clsFileManage.h"
#include "windows/Announcer.h"
#include "windows/DropOpener.h"
#include "windows/FindCommand.h"
#include "windows/PracticeCommand.h"
#include "windows/SpeechCommand.h"
#include "windows/frmLeft.h"
#include "windows/frmRight.h"
#include "wordlists/WordListExport.h"

// The whole program: the book, its file name and commands, the settings,
// the page windows and the hidden owner of the menus, joined together.
// Built once by main(), and afresh by every test that needs all of it.
class Program : public ProgramSteps, public MenuActions, public DropOpener {
public:
    // What a test replaces: the program's folders, the modal runners; and
    // the desktop's start-up notification, which Qt takes from the
    // environment before the program could.
    struct Options {
        ProgramFolders Folders;
        QtMessageBox::BoxRunner Boxes;
        DummyRunners Runners;
        QByteArray StartupId = {};
    };

    explicit Program(Options options);
    ~Program() override;

    // Starts with the whole text after the program's name.
    void Main(const std::u16string& commandLine);
    bool HasEnded() const { return ended_; }

    // Endings other than the End command. A signal keeps a recovery copy,
    // writes the settings and ends; the session's logout asks the End
    // question (false: cancel the logout); an event loop left by anyone
    // else keeps the copy and the settings.
    void EndBySignal();
    bool AskBeforeLogout();
    void KeepRecoveryCopy();
    void LeftEventLoop();

    Book& TheBook() { return book_; }
    clsFileManage& BookFile() { return bookFile_; }
    BookCommands& Commands() { return commands_; }
    frmLeft& Left() { return left_; }
    frmRight& Right() { return right_; }
    frmDummy& Dummy() { return dummy_; }
    KeyCommand& Keys() { return keys_; }
    FindCommand& Find() { return find_; }
    PracticeCommand& Practice() { return practice_; }
    // Practice speaks each new leaf through Speech().SpeakPracticeLeaf.
    SpeechCommand& Speech() { return speech_; }
    RecoveryKeeper& Recovery() { return recovery_; }

    // ProgramSteps
    void SetBookFileName(const std::u16string& fileName) override;
    void NameNewBook() override;
    void StoreDialogFileName() override;
    void SetOpenWithoutDialog() override;
    void LoadSettings() override;
    void SaveSettings() override;
    void OpenBook() override;
    bool SaveBook() override;
    void ShowLeftWindow() override;
    void CloseWindows() override;
    void RemoveTrayIcon() override;
    void CloseDummyWindow() override;
    void EndProcess() override;

    // MenuActions; OpenBook above serves the menu and the keys too, as the
    // open dialog shows unless a start or a drop named the book.
    void NewBook() override;
    void SaveBook(bool saveAs) override;
    void End() override;
    void CloseBook() override;

    // DropOpener; SaveBook() above serves it too.
    void OpenDroppedFile(const std::u16string& path, bool clearBook) override;

private:
    // The keys' commands, which differ from the menus' only in name.
    class KeyBridge : public KeyActions {
    public:
        explicit KeyBridge(Program& program) : program_(program) {}
        void NewBook() override { program_.NewBook(); }
        void OpenBook() override { program_.OpenBook(); }
        void SaveBook() override { program_.SaveBook(false); }
        void End() override { program_.End(); }
        void OpenCover() override;
        void CloseCover() override;
        void OpenFind() override { program_.find_.Open(); }
        void FindAgain(bool forward) override { program_.find_.Again(forward); }
        void ToggleSheet(bool hideLeft) override { program_.practice_.ToggleSheet(Side(hideLeft)); }
        void StartRound(bool hideLeft) override { program_.practice_.ToggleRound(Side(hideLeft)); }
        void Reveal() override { program_.practice_.Reveal(); }
        bool IsSheetOn() const override { return program_.practice_.IsSheetOn(); }
        void Speak() override { program_.speech_.SpeakKeyboardPage(); }
        void SwitchPracticeSpeech() override { program_.speech_.SwitchPracticeSpeech(); }
        void SaveAsList() override { program_.listExport_.SaveAsList(); }

    private:
        static PracticeSide Side(bool hideLeft) { return hideLeft ? PracticeSide::HideLeft : PracticeSide::HideRight; }
        Program& program_;
    };

    void InitialiseWindows();
    void KeepOrOfferRecovery();
    void Quit();
    void WatchEndings();
    QRect dialogArea(DialogPlacement::Source source) const;

    ProgramFolders folders_;
    FontConfigFamilies fontFamilies_;
    DialogPlacement placement_;
    QtMessageBox messages_;
    Book book_;
    RecoveryKeeper recovery_;
    clsFileManage bookFile_;
    PosixFileLayer files_;
    frmRight right_;
    frmLeft left_;
    WindowFontTargets fontTargets_;
    frmDummy dummy_;
    BookCommands commands_;
    Settings settings_;
    Announcer announcer_;
    FindCommand find_;
    PracticeCommand practice_;
    SpeechCommand speech_;
    KvtmlFile kvtml_;
    WordListExport listExport_;
    KeyBridge keyBridge_;
    KeyCommand keys_;
    Lifecycle lifecycle_;
    bool ended_ = false;
    bool logoutDropped_ = false;
};
