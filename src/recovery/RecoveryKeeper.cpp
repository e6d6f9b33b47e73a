/*
 * Ties the book's unsaved state to one copy file. Keep builds the body on the calling thread and
 * posts the write to writer_, skipping it when the body equals the last one written. Forget posts
 * a removal and Drop waits for it. Offer first flushes pending work, then reads, parses and asks
 * about a copy this run does not own.
 */
#include "recovery/RecoveryKeeper.h"

#include "core/Book.h"
#include "platform/MessageBox.h"
#include "platform/RunError.h"
#include "recovery/RecoveryQuestion.h"

RecoveryKeeper::RecoveryKeeper(Book& book, MessageBox& messages, ProgramFolders folders, Clock now)
    : book_(book), messages_(messages), folder_(std::move(folders)), now_(std::move(now))
{
}

RecoveryKeeper::~RecoveryKeeper() { writer_.Flush(); }

void RecoveryKeeper::Keep(const std::u16string& bookName)
{
    if (!book_.Flags.Any()) {
        Drop();
        return;
    }
    const std::string path = folder_.CopyPath(bookName);
    if (path.empty()) return;
    // A different path means another book name, so the copy kept for the old one is removed first.
    if (path != own_) Forget();
    auto body = std::make_shared<const std::string>(RecoveryCopy::Body(book_.Store));
    // An unchanged body posts nothing, so the file keeps its earlier time taken.
    if (lastBody_ != nullptr && *lastBody_ == *body) return;
    own_ = path;
    lastBody_ = body;
    // The time is read here on the caller's thread, while the stamp is taken on the writer's; this
    // is captured, and writer_, declared last, finishes its jobs before folder_ goes.
    writer_.Post([this, path, bookName, takenAt = now_(), body] {
        folder_.Write(path, RecoveryCopy::Header(bookName, takenAt, RecoveryFolder::Stamp(bookName)), *body);
    });
}

void RecoveryKeeper::KeepNow(const std::u16string& bookName)
{
    Keep(bookName);
    writer_.Flush();
}

void RecoveryKeeper::Drop()
{
    Forget();
    writer_.Flush();
}

void RecoveryKeeper::Forget()
{
    if (!own_.empty()) writer_.Post([this, path = own_] { folder_.Remove(path); });
    own_.clear();
    lastBody_.reset();
}

bool RecoveryKeeper::Offer(const std::u16string& bookName)
{
    // Lets a pending write or removal for this path land before it is read.
    writer_.Flush();
    const std::string path = folder_.CopyPath(bookName);
    if (path.empty() || path == own_) return false;
    const std::optional<std::string> bytes = folder_.Read(path);
    if (!bytes) return false;
    const std::optional<RecoveryCopy> copy = RecoveryCopy::Parse(*bytes);
    if (!copy) {
        // Not a copy this program can read: kept for a week, never asked about.
        folder_.MoveAside(path, now_());
        return false;
    }
    // Two names with the same hash: the copy belongs to the other book.
    if (copy->BookName != bookName) return false;
    const bool changed = !(RecoveryFolder::Stamp(bookName) == copy->BookStamp);
    const int answer =
        messages_.Show(RecoveryQuestion(bookName, copy->TakenAt, changed), MessageBox::YesNo + MessageBox::Question);
    // After Stop the answer is not acted on, so the copy stays in place.
    if (stopped_) return false;
    if (answer != MessageBox::Yes) {
        folder_.MoveAside(path, now_());
        return false;
    }
    copy->ApplyTo(book_.Store);
    book_.Flags.BookEdited = true;
    // Owning the path makes later Keep calls overwrite this copy and Drop remove it; lastBody_
    // stays empty, so the next Keep writes.
    own_ = path;
    try {
        book_.Display.ShowPages();
    } catch (const RunError&) {
        // A font the page refuses leaves the page as it was; the texts are in.
    }
    return true;
}

void RecoveryKeeper::Sweep() { folder_.Sweep(now_()); }
