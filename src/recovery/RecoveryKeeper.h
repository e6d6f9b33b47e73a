#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "recovery/CopyWriter.h"
#include "recovery/RecoveryFolder.h"

class Book;
class MessageBox;

// Keeps a recovery copy of the book while it has unsaved changes, and offers
// a copy back when its book is opened. The copy is made from the store on the
// caller's thread (a few milliseconds for a full book) and written by a
// thread of its own.
class RecoveryKeeper {
public:
    using Clock = std::function<int64_t()>;  // seconds since the epoch

    RecoveryKeeper(Book& book, MessageBox& messages, ProgramFolders folders, Clock now);
    ~RecoveryKeeper();

    // Brings the copy in line with the book named bookName: written while
    // the book has unsaved changes, removed once it has none (saved, or the
    // user answered No and the changes went).
    void Keep(const std::u16string& bookName);
    // The same, finished before it returns: for an ending with no time after.
    void KeepNow(const std::u16string& bookName);
    // The user chose to drop the unsaved changes: the copy goes.
    void Drop();
    // Asks about a copy of the book just opened, if there is one this run
    // did not write. Yes puts its pages into the book, marked changed, and
    // returns true; No moves the copy aside.
    bool Offer(const std::u16string& bookName);
    // Clears out what a week has made old.
    void Sweep();
    // The program is ending without the user: a question still open gets
    // no answer, so whatever it returns leaves the copy where it is.
    void Stop() { stopped_ = true; }
    // Returns once the copy's file work given so far is done.
    void Flush() { writer_.Flush(); }

    RecoveryFolder& Folder() { return folder_; }

private:
    void Forget();

    Book& book_;
    MessageBox& messages_;
    RecoveryFolder folder_;
    Clock now_;
    // The copy this run keeps, and the pages last written into it.
    std::string own_;
    std::shared_ptr<const std::string> lastBody_;
    bool stopped_ = false;
    CopyWriter writer_;  // last: it finishes its jobs before the rest goes
};
