#include "app/Program.h"

#include <QCoreApplication>

Program::Program(Options options)
    : programFolder_(std::move(options.ProgramFolder)),
      messages_(nullptr, std::move(options.Boxes)),
      book_(messages_),
      bookFile_(programFolder_),
      right_(book_),
      left_(book_, right_, bookFile_),
      fontTargets_(book_, left_),
      dummy_(book_, *this, fontTargets_, messages_, std::move(options.Runners)),
      commands_(book_, bookFile_, dummy_.cmdFile(), messages_, left_, programFolder_, files_),
      settings_(book_.Store, bookFile_, left_, programFolder_),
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
    QObject::connect(&left_, &frmLeft::CoverShown, &dummy_, &frmDummy::CreateTrayIcon);
}

Program::~Program() = default;

void Program::SetBookFileName(const std::u16string& fileName) { bookFile_.SetFileName(fileName); }
void Program::NameNewBook() { commands_.NameNewBook(); }
void Program::StoreDialogFileName() { dummy_.cmdFile().FileName = bookFile_.FileName(); }
void Program::SetOpenWithoutDialog() { commands_.OpenWithoutDialog = true; }
void Program::LoadSettings() { settings_.LoadSettings(); }
void Program::SaveSettings() { settings_.SaveSettings(); }

void Program::OpenBook()
{
    // The windows' first use comes before any page of the book is read, as
    // it gives every page the default colour.
    left_.Initialise();
    commands_.OpenBook();
}

bool Program::SaveBook() { return commands_.SaveBook(false); }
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

void Program::NewBook() { commands_.NewBook(); }
void Program::SaveBook(bool saveAs) { commands_.SaveBook(saveAs); }
void Program::End() { lifecycle_.mnu_End_Click(); }
void Program::CloseBook() { left_.CloseBook(); }

void Program::OpenDroppedFile(const std::u16string& path, bool /*clearBook*/)
{
    // Both pages open through the same path: the book is replaced only once
    // the dropped file has been read, so a file that cannot be read loses
    // nothing of the open book.
    commands_.OpenFile(path);
}

void Program::KeyBridge::OpenCover() { program_.left_.opbSplash_MouseDown(0, 0, 0, 0); }
void Program::KeyBridge::CloseCover() { program_.dummy_.mnu_Index_Click(); }
