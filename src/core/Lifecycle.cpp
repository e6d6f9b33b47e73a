/*
 * Starts the program and ends it: Main fills the book's defaults, then either opens the book named
 * on the command line without a dialog or names a new empty book, and mnu_End_Click asks about
 * saving changes before closing everything down.
 */
#include "core/Lifecycle.h"

#include "core/Book.h"
#include "core/ProgramSteps.h"
#include "platform/MessageBox.h"

Lifecycle::Lifecycle(Book& book, MessageBox& messages, ProgramSteps& steps)
    : book_(book), messages_(messages), steps_(steps)
{
}

void Lifecycle::Main(const std::u16string& commandLine)
{
    book_.Store.SetDefaults();
    if (!commandLine.empty()) {
        steps_.SetBookFileName(commandLine);
        steps_.StoreDialogFileName();
        steps_.SetOpenWithoutDialog();
        // Cleared before the settings are read: pages beyond the opened
        // book keep the built-in look, as books made elsewhere expect.
        book_.Store.ClearBook();
        steps_.LoadSettings();
        steps_.OpenBook();
    } else {
        steps_.LoadSettings();
        steps_.NameNewBook();
        steps_.StoreDialogFileName();
        book_.Store.ClearBook();
    }
    steps_.ShowLeftWindow();
}

// Cancel, or a Yes whose save fails, keeps the program running; No ends it without saving. The
// settings save and the shutdown steps run only after this question, in this order.
bool Lifecycle::mnu_End_Click()
{
    if (book_.Flags.Any()) {
        const int answer = messages_.Show(u"ファイルが変更されています。変更を保存しますか？",
                                          MessageBox::YesNoCancel);
        if (answer == MessageBox::Cancel) {
            return false;
        }
        if (answer == MessageBox::Yes && !steps_.SaveBook()) {
            return false;
        }
    }
    steps_.SaveSettings();
    steps_.CloseWindows();
    steps_.RemoveTrayIcon();
    steps_.CloseDummyWindow();
    steps_.EndProcess();
    return true;
}
