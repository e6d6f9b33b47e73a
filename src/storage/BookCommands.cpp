#include "storage/BookCommands.h"

#include <algorithm>
#include <new>
#include <sys/stat.h>

#include "core/Book.h"
#include "platform/AnsiCodec.h"
#include "platform/CommonDialog.h"
#include "platform/Cover.h"
#include "platform/MessageBox.h"
#include "platform/NativeName.h"
#include "platform/RunError.h"
#include "storage/AtomicFile.h"
#include "storage/BookSave.h"
#include "storage/BookText.h"
#include "storage/ErrorMessage.h"
#include "storage/FreeBookName.h"
#include "storage/SaveText.h"
#include "storage/clsFileManage.h"
#include "wordlists/ListFile.h"

namespace {

constexpr const char16_t* AllFilesFilter = u"すべてのﾌｧｲﾙ (*.*)|*.*";
// The folder must exist, and an existing file is overwritten only when confirmed.
constexpr int32_t SaveDialogFlags = 0x802;

}  // namespace

BookCommands::BookCommands(Book& book, clsFileManage& BookFile, CommonDialog& cmdFile,
                           MessageBox& messages, Cover& cover, std::u16string programFolder,
                           FileLayer& files)
    : book_(book), bookFile_(BookFile), cmdFile_(cmdFile), messages_(messages), cover_(cover),
      programFolder_(std::move(programFolder)), files_(files),
      styles_(book.Store, BookFile, messages, files) {}

void BookCommands::NameNewBook() {
    unwritten_ = true;
    bookFile_.SetPath(bookFile_.JoinFolder(programFolder_, u"Data"));
    bookFile_.SetName(u"新規カード");
    bookFile_.SetExtension(u".txt");
}

void BookCommands::NewBook() {
    int answer = messages_.Show(u"現在のカード綴を保存しますか。",
                                MessageBox::YesNoCancel + MessageBox::Exclamation);
    if (answer == MessageBox::Cancel) return;
    // Clearing after a save that did not happen would lose the book.
    if (answer == MessageBox::Yes && !SaveBook(true)) return;
    book_.Store.ClearBook();
    source_ = BookSource();
    known_.reset();
    NameNewBook();
    cmdFile_.FileName = bookFile_.FileName();
    book_.Flags.ClearChangeFlags();
    try {
        book_.Display.ShowPages();
    } catch (const RunError&) {
        // A default font the page cannot show leaves the page as it was.
    }
}

void BookCommands::OpenBook() {
    bool withoutDialog = OpenWithoutDialog;
    OpenWithoutDialog = false;
    if (!withoutDialog) {
        if (book_.Flags.Any() && !AskToSaveChanges()) return;
        if (!ShowFileDialog(false)) return;
        OpenFile(cmdFile_.FileName);
        return;
    }
    // The caller has cleared the book: whatever happens, it is no longer
    // the one read before.
    source_ = BookSource();
    known_.reset();
    BookSource source;
    const int failure = ReadBook(bookFile_.FileName(), source);
    if (failure == ErrorNumber::FileNotFound) {
        // A book that does not exist yet keeps its name, and its first save
        // creates it: that is how a new book is started by name.
        unwritten_ = true;
        return;
    }
    if (failure != 0) {
        // The caller has cleared the book already; it must not keep the name
        // of a file it could not read, or a save would overwrite that file.
        NameNewBook();
        cmdFile_.FileName = bookFile_.FileName();
        return;
    }
    TakeOver(std::move(source));
}

void BookCommands::OpenFile(const std::u16string& fileName) {
    clsFileManage wanted(u"", bookFile_.Separator());
    wanted.SetFileName(fileName);
    BookSource source;
    if (ReadBook(wanted.FileName(), source) != 0) return;
    bookFile_.SetFileName(fileName);
    cmdFile_.FileName = bookFile_.FileName();
    book_.Store.ClearBook();
    TakeOver(std::move(source));
}

bool BookCommands::SaveBook(bool saveAs) {
    // A save that writes nothing, as on Cancel at a question, leaves the
    // book under the name it had.
    const std::u16string oldPath = bookFile_.Path();
    const std::u16string oldName = bookFile_.Name() + bookFile_.Extension();
    const std::u16string oldDialogName = cmdFile_.FileName;
    const bool wasUnwritten = unwritten_;
    auto putBack = [&] {
        bookFile_.SetPath(oldPath);
        bookFile_.SetName(oldName);
        cmdFile_.FileName = oldDialogName;
        unwritten_ = wasUnwritten;
    };
    if (saveAs) {
        if (!ShowFileDialog(true)) return false;
        bookFile_.SetFileName(cmdFile_.FileName);
        // The dialog asked before it let an existing file be chosen.
        unwritten_ = false;
    } else if (unwritten_) {
        MakeDataFolder();
        if (FreeBookName::Take(files_, bookFile_)) cmdFile_.FileName = bookFile_.FileName();
    }
    const std::string target = NativeName(bookFile_.FileName());
    if (!MayWriteOver(target)) {
        putBack();
        return false;
    }
    AnsiCodec codec;
    std::optional<SaveText::Prepared> text = SaveText::Prepare(book_.Store, source_, messages_, codec);
    if (!text) {
        putBack();
        return false;
    }
    // Shows its own failures; a style file that could not be written keeps
    // the book changed, so that End, New and Open ask again.
    FileIdentity written;
    const bool saved = BookSave::Save(files_, messages_, styles_, target, std::move(text->Bytes), unwritten_, &written);
    // Once the text is in place it is this program's, even where the style
    // file then failed.
    if (written != FileIdentity()) {
        known_ = written;
        knownName_ = target;
    }
    if (!saved) return false;
    unwritten_ = false;
    if (text->PagesDiffer) ShowWhatWasSaved();
    cover_.ShowBookName();
    SetToolTip();
    book_.Flags.ClearChangeFlags();
    return true;
}

void BookCommands::MakeDataFolder() {
    const std::u16string data = bookFile_.JoinFolder(programFolder_, u"Data");
    if (bookFile_.Path() != data + bookFile_.Separator()) return;
    // A program copied to a folder without one; the per-user folders are
    // made at start. Any failure is the save's to report.
    ::mkdir(NativeName(data).c_str(), 0777);
}

bool BookCommands::MayWriteOver(const std::string& target) {
    if (!known_ || target != knownName_) return true;
    struct stat status {};
    // A file that is gone is written again; one that cannot be looked at
    // fails in the save, which says why.
    if (files_.Stat(target, &status) != 0 || FileIdentity::Of(status) == *known_) return true;
    const std::u16string name = ReadableName(bookFile_.Name() + bookFile_.Extension());
    return messages_.Show(u"「" + name + u"」はほかのプログラムで変更されています。上書きしますか？",
                          MessageBox::YesNo + MessageBox::Exclamation + MessageBox::DefaultButton2)
           == MessageBox::Yes;
}

bool BookCommands::AskToSaveChanges() {
    int answer = messages_.Show(u"ファイルが変更されています。変更を保存しますか？", MessageBox::YesNoCancel);
    if (answer == MessageBox::Cancel) return false;
    return answer != MessageBox::Yes || SaveBook(false);
}

bool BookCommands::ShowFileDialog(bool save) {
    cmdFile_.CancelError = true;
    if (save) cmdFile_.Flags = SaveDialogFlags;
    cmdFile_.Filter = AllFilesFilter;
    try {
        if (save)
            cmdFile_.ShowSave();
        else
            cmdFile_.ShowOpen();
    } catch (const std::exception&) {
        return false;
    }
    return !cmdFile_.FileName.empty();
}

int BookCommands::ReadBook(const std::u16string& fileName, BookSource& source) {
    try {
        std::string bytes = AtomicFile::ReadWhole(files_, NativeName(fileName), &read_);
        AnsiCodec codec;
        listMessage_.reset();
        if (std::optional<ListFile::Opened> list = ListFile::Open(fileName, bytes, codec, Kvtml)) {
            source = std::move(list->Source);
            listMessage_ = std::move(list->Message);
            return 0;
        }
        source = BookSource::Read(std::move(bytes));
        return 0;
    } catch (const std::bad_alloc&) {
        ReportOpenError(ErrorNumber::OutOfMemory, fileName);
        return ErrorNumber::OutOfMemory;
    } catch (const RunError& error) {
        ReportOpenError(error.Number(), fileName);
        return error.Number();
    }
}

void BookCommands::TakeOver(BookSource source) {
    unwritten_ = false;
    if (listMessage_) NameAfterList();
    SetToolTip();
    BookText::ReadPages(book_.Store, source);
    source_ = std::move(source);
    known_ = read_;
    knownName_ = NativeName(bookFile_.FileName());
    styles_.LoadStyles();
    ShowFirstPage();
    book_.Flags.ClearChangeFlags();
    if (!listMessage_) return;
    // The file read was the list, never the book's own file.
    unwritten_ = true;
    known_.reset();
    const std::u16string message = std::move(*listMessage_);
    listMessage_.reset();
    if (!message.empty()) messages_.Show(message, MessageBox::OkOnly);
}

// words.tsv opens as the new book words.txt beside it, or words (2).txt
// when that name is taken.
void BookCommands::NameAfterList() {
    bookFile_.SetExtension(u".txt");
    FreeBookName::Take(files_, bookFile_);
    cmdFile_.FileName = bookFile_.FileName();
}

void BookCommands::ShowFirstPage() {
    PageStore& store = book_.Store;
    try {
        book_.Display.TurnPage(TurnCode::First);
        // Without page windows nothing refuses a font; the same test keeps a
        // book without style data from carrying fonts of size 0.
        if (!book_.Display.HasViews() && (store.PageFont(1).Size <= 0 || store.PageFont(2).Size <= 0))
            throw RunError(ErrorNumber::InvalidPropertyValue);
    } catch (const RunError& error) {
        if (error.Number() != ErrorNumber::InvalidPropertyValue) {
            ReportOpenError(error.Number(), bookFile_.FileName());
            return;
        }
        // Unusable style data: the book opens with the default styles, and
        // the next save writes a new style file.
        store.ResetPageFonts();
        store.ResetPageColors();
        try {
            book_.Display.TurnPage(TurnCode::First);
        } catch (const RunError& again) {
            ReportOpenError(again.Number(), bookFile_.FileName());
        }
    }
}

void BookCommands::ShowWhatWasSaved() {
    AnsiCodec codec;
    SaveText::ShowWhatWasSaved(book_.Store, codec);
    try {
        book_.Display.ShowPages();
    } catch (const RunError&) {
        // The texts are in the slots; a font the page refuses changes nothing of them.
    }
}

void BookCommands::ReportOpenError(int number, const std::u16string& fileName) {
    messages_.Show(ErrorMessage(u"File_Open Error-", number, NativeName(fileName)), MessageBox::OkOnly);
}

void BookCommands::SetToolTip() {
    try {
        cover_.SetToolTip(bookFile_.FileName());
    } catch (const std::exception&) {
        // The tool tip is a courtesy; the file operation stands without it.
    }
}
