#include "app/Program.h"

#include <ctime>
#include <utility>

#include <QCoreApplication>
#include <QMessageBox>

#include "app/RecoverySchedule.h"
#include "app/SessionKeeper.h"
#include "app/SignalWatcher.h"
#include "menus/DialogKeeper.h"
#include "platform/RunError.h"
#include "windows/StartFocus.h"

namespace {

QtMessageBox::BoxRunner PlacedBoxes(DialogPlacement& placement, QtMessageBox::BoxRunner given)
{
    if (given) {
        return given;
    }
    return [run = placement.Runner()](QMessageBox& box) { return run(box); };
}

DummyRunners PlacedDialogs(DialogPlacement& placement, DummyRunners given)
{
    if (!given.Dialogs) {
        given.Dialogs = placement.Runner();
    }
    return given;
}

}

Program::Program(Options options)
    : folders_(std::move(options.Folders)),
      placement_([this](DialogPlacement::Source source) { return dialogArea(source); }),
      messages_(nullptr, PlacedBoxes(placement_, std::move(options.Boxes))),
      book_(messages_),
      recovery_(book_, messages_, folders_, [] { return static_cast<int64_t>(std::time(nullptr)); }),
      bookFile_(folders_.Books),
      right_(book_),
      left_(book_, right_, bookFile_),
      fontTargets_(book_, left_),
      dummy_(book_, *this, fontTargets_, messages_, PlacedDialogs(placement_, std::move(options.Runners))),
      commands_(book_, bookFile_, dummy_.cmdFile(), messages_, left_, folders_.Books, files_),
      settings_(book_.Store, bookFile_, left_, folders_.Settings),
      announcer_(left_, right_),
      find_(book_, left_, right_, &dummy_.Gate()),
      practice_(book_, left_, right_,
                {folders_, &files_, [this] { return bookFile_.FileName(); }, &dummy_.Gate()}),
      speech_(book_, left_, right_, folders_.Settings),
      listExport_(book_.Store, bookFile_, dummy_.cmdFile(), messages_, files_, kvtml_),
      keyBridge_(*this),
      keys_(book_, keyBridge_, &dummy_.Gate()),
      lifecycle_(book_, messages_, *this)
{
    WindowLinks links;
    links.Keys = &keys_;
    links.Popups = &dummy_;
    links.Drops = this;
    links.Messages = &messages_;
    links.Gate = &dummy_.Gate();
    left_.AttachInput(links);
    dummy_.PlaceDialogsBy(placement_);
    commands_.Styles().UseFontFamilies(&fontFamilies_);
    commands_.Kvtml = &kvtml_;
    settings_.UseFontFamilies(&fontFamilies_);
    // What the cover does not show waits until it is drawn.
    QObject::connect(&left_, &frmLeft::CoverShown, &dummy_, [this] { dummy_.MakeMenus(); });
    QObject::connect(&left_, &frmLeft::CoverShown, &dummy_, &frmDummy::CreateTrayIcon);
    new DialogKeeper(&dummy_);
    auto* startFocus = new StartFocus(left_, std::move(options.StartupId));
    QObject::connect(&left_, &frmLeft::CoverShown, startFocus, &StartFocus::CoverShown);
    QObject::connect(&practice_, &PracticeCommand::leafShown, &speech_, [this](int shownPage) {
        if (shownPage <= book_.Store.PageCount) speech_.SpeakPracticeLeaf(std::u16string(book_.Store.PageText(shownPage)));
    });
    find_.AnnounceBy(&announcer_);
    WatchEndings();
}

Program::~Program() = default;

void Program::WatchEndings()
{
    for (PageWindow* page : {static_cast<PageWindow*>(&left_), static_cast<PageWindow*>(&right_)})
        QObject::connect(page, &PageWindow::CloseRequested, &dummy_, [this] { End(); }, Qt::QueuedConnection);
    auto* watcher = new SignalWatcher(&dummy_);
    QObject::connect(watcher, &SignalWatcher::EndRequested, &dummy_, [this] { EndBySignal(); });
    new RecoverySchedule([this] { KeepRecoveryCopy(); }, &dummy_);
    SessionKeeper::Steps steps;
    steps.AskToEnd = [this] { return AskBeforeLogout(); };
    steps.KeepCopy = [this] {
        if (!logoutDropped_) recovery_.KeepNow(bookFile_.FileName());
    };
    steps.BookName = [this] { return QString::fromStdU16String(bookFile_.FileName()); };
    new SessionKeeper(std::move(steps), &dummy_);
    if (auto* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, &dummy_, [this] { LeftEventLoop(); });
}

void Program::Main(const std::u16string& commandLine)
{
    recovery_.Sweep();
    lifecycle_.Main(commandLine);
    // A named book was offered its copy as it opened; a new book that was
    // never saved is offered it here.
    if (commandLine.empty() && !ended_) recovery_.Offer(bookFile_.FileName());
}

void Program::KeepRecoveryCopy()
{
    if (!ended_) recovery_.Keep(bookFile_.FileName());
}

void Program::KeepOrOfferRecovery()
{
    // After a file command: a save or a No answer leaves no unsaved change,
    // and the copy goes; a book that was just opened may have one waiting.
    KeepRecoveryCopy();
    if (!ended_) recovery_.Offer(bookFile_.FileName());
}

void Program::EndBySignal()
{
    if (ended_) return;
    // Never the book itself: the user has not been asked.
    recovery_.KeepNow(bookFile_.FileName());
    recovery_.Stop();
    Quit();
}

bool Program::AskBeforeLogout()
{
    if (book_.Flags.Any()) {
        const int answer = messages_.Show(u"ファイルが変更されています。変更を保存しますか？", MessageBox::YesNoCancel);
        if (answer == MessageBox::Cancel) return false;
        if (answer == MessageBox::Yes && !SaveBook()) return false;
        // The user let the changes go: the end of the session that follows
        // keeps no copy of them.
        logoutDropped_ = answer == MessageBox::No;
        if (logoutDropped_) recovery_.Drop();
    }
    SaveSettings();
    return true;
}

void Program::LeftEventLoop()
{
    if (ended_) return;
    if (!logoutDropped_) recovery_.KeepNow(bookFile_.FileName());
    SaveSettings();
    ended_ = true;
}

void Program::Quit()
{
    SaveSettings();
    CloseWindows();
    RemoveTrayIcon();
    CloseDummyWindow();
    EndProcess();
}

QRect Program::dialogArea(DialogPlacement::Source source) const
{
    switch (source) {
    case DialogPlacement::Source::LeftPage: return left_.frameGeometry();
    case DialogPlacement::Source::RightPage: return right_.frameGeometry();
    case DialogPlacement::Source::Book: break;
    }
    // The closed book is its left window; the opened one both pages.
    QRect book = left_.frameGeometry();
    if (right_.isVisible()) {
        book = book.united(right_.frameGeometry());
    }
    return book;
}

void Program::SetBookFileName(const std::u16string& fileName) { bookFile_.SetFileName(fileName); }
void Program::NameNewBook() { commands_.NameNewBook(); }
void Program::StoreDialogFileName() { dummy_.cmdFile().FileName = bookFile_.FileName(); }
void Program::SetOpenWithoutDialog() { commands_.OpenWithoutDialog = true; }
void Program::LoadSettings() { settings_.LoadSettings(); }
void Program::SaveSettings() { settings_.SaveSettings(); }

void Program::OpenBook()
{
    if (!left_.IsInitialised()) {
        InitialiseWindows();
    }
    const bool named = commands_.OpenWithoutDialog;
    commands_.OpenBook();
    if (named) {
        // A named book that could not be read may have become the new book;
        // the cover must then stop naming the file a save would not write.
        left_.ShowBookName();
    }
    KeepOrOfferRecovery();
}

void Program::InitialiseWindows()
{
    // The windows' first use gives every page the default colour of the
    // settings, while the cleared slots of a named book must keep the
    // built-in one: it runs while the store holds no page.
    PageStore& store = book_.Store;
    const int16_t count = std::exchange(store.PageCount, int16_t{0});
    left_.Initialise();
    store.PageCount = count;
    try {
        book_.Display.ShowPages();
    } catch (const RunError&) {
        // A default font the page cannot show leaves the page as it was.
    }
}

bool Program::SaveBook()
{
    const bool saved = commands_.SaveBook(false);
    KeepRecoveryCopy();
    return saved;
}
void Program::ShowLeftWindow() { left_.show(); }

void Program::CloseWindows()
{
    left_.close();
    right_.close();
    dummy_.CloseAbout();
}

void Program::RemoveTrayIcon() { dummy_.RemoveTrayIcon(); }
void Program::CloseDummyWindow() { dummy_.close(); }

void Program::EndProcess()
{
    ended_ = true;
    QCoreApplication::exit(0);
}

void Program::NewBook()
{
    commands_.NewBook();
    KeepRecoveryCopy();
}

void Program::SaveBook(bool saveAs)
{
    if (commands_.SaveBook(saveAs)) announcer_.Announce(QStringLiteral("保存しました"));
    KeepRecoveryCopy();
}
void Program::End()
{
    // Past its question the End command has saved or the user dropped the
    // changes: the copy has nothing more to keep.
    if (lifecycle_.mnu_End_Click()) recovery_.Drop();
}
void Program::CloseBook() { left_.CloseBook(); }

void Program::OpenDroppedFile(const std::u16string& path, bool /*clearBook*/)
{
    // Both pages open through the same path: the book is replaced only once
    // the dropped file has been read, so a file that cannot be read loses
    // nothing of the open book.
    commands_.OpenFile(path);
    KeepOrOfferRecovery();
}

void Program::KeyBridge::OpenCover() { program_.left_.opbSplash_MouseDown(0, 0, 0, 0); }
void Program::KeyBridge::CloseCover() { program_.dummy_.mnu_Index_Click(); }
