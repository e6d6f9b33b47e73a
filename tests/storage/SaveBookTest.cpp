#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <utility>
#include <string>
#include <sys/stat.h>

#include "BookCommandsFixture.h"
#include "platform/NativeName.h"

namespace {

namespace fs = std::filesystem;
using SaveBookTest = BookCommandsFixture;

TEST_F(SaveBookTest, SaveAsWritesTheChosenFileAndItsStyles)
{
    // The chosen name has two dots: the styles go to my.words.kdt, because only the last extension
    // is replaced, and the later checks show that nothing appears at my.txt or my.kdt.
    MakePages(3);
    book.Flags.AllColorChanged = true;
    dialog.ChosenFileName = folder.File("my.words.txt");
    EXPECT_TRUE(commands.SaveBook(true));
    EXPECT_EQ(dialog.Flags, 2050);
    EXPECT_EQ(dialog.Shown, std::vector<std::string>{"save"});
    EXPECT_EQ(folder.Read("my.words.txt"), "p1\r\np2\r\np3\r\n");
    // Three pages of style records give 58 × 3 + 29 = 203 bytes.
    EXPECT_EQ(folder.Read("my.words.kdt").size(), 58u * 3 + 29);
    EXPECT_EQ(cover.ToolTip, folder.File("my.words.txt"));
    EXPECT_FALSE(book.Flags.Any());
    // The next save goes to the same file, and nowhere else.
    book.Store.PageText(1) = u"again";
    EXPECT_TRUE(commands.SaveBook(false));
    EXPECT_EQ(folder.Read("my.words.txt"), "again\r\np2\r\np3\r\n");
    EXPECT_FALSE(folder.Exists("my.txt"));
    EXPECT_FALSE(folder.Exists("my.kdt"));
}

// The Data folder is made by the first save, as for a program copied to a
// folder without one; a folder the user named is never made.
TEST_F(SaveBookTest, ANewBookGoesToTheDataFolder)
{
    // The save fails with error 76 because the folder "none" does not exist, and the save does not
    // make it.
    bookFile.SetFileName(folder.File("none/words.txt"));
    EXPECT_FALSE(commands.SaveBook(false));
    EXPECT_EQ(LastMessage(), u"File_Save Error-76");
    EXPECT_FALSE(folder.Exists("none"));

    commands.NameNewBook();
    book.Flags.BookEdited = true;
    EXPECT_TRUE(commands.SaveBook(false));
    // The new book's two empty pages are written as two CR LF ends.
    EXPECT_EQ(folder.Read("Data/新規カード.txt"), "\r\n\r\n");
    EXPECT_FALSE(book.Flags.Any());
}

// The pair stays in step: nothing is written when the style file cannot be,
// and the book stays changed so that End, New and Open ask again.
TEST_F(SaveBookTest, AStyleFileThatCannotBeWrittenKeepsTheBookChanged)
{
    MakePages(2);
    bookFile.SetFileName(folder.File("b.txt"));
    folder.Write("b.txt", "old\r\n");
    // A folder under the style file's name makes the style write fail with error 75 while the old
    // text file stays as it was.
    fs::create_directory(folder.Path() / "b.kdt");
    book.Flags.OddFontChanged = true;
    EXPECT_FALSE(commands.SaveBook(false));
    EXPECT_EQ(LastMessage(), u"BinarySave Error-75");
    EXPECT_EQ(folder.Read("b.txt"), "old\r\n");
    EXPECT_EQ(folder.Entries(), 2u) << "a temporary file is left";
    // The flag stays set, so the next command that saves asks again.
    EXPECT_TRUE(book.Flags.OddFontChanged);

    // Yes at New's question tries the save again, which fails again, so New stops and keeps the
    // book.
    messages.Answers = {MessageBox::Yes};
    commands.NewBook();
    EXPECT_EQ(book.Store.PageCount, 2);
    EXPECT_EQ(book.Store.PageText(1), u"p1") << "New went on after a failed save";
}

TEST_F(SaveBookTest, AReadOnlyFileIsRefusedAndKept)
{
    MakePages(2);
    folder.Write("ro.txt", "old\r\n");
    // Read-only for everyone: the save must fail with error 75 and keep the old bytes.
    fs::permissions(folder.Path() / "ro.txt", fs::perms(0444));
    bookFile.SetFileName(folder.File("ro.txt"));
    EXPECT_FALSE(commands.SaveBook(false));
    EXPECT_EQ(LastMessageWhole(), u"File_Save Error-75\n" + folder.File("ro.txt") +
                                      u"\nファイルにアクセスできません。読み取り専用のファイルか、フォルダーです。");
    EXPECT_EQ(folder.Read("ro.txt"), "old\r\n");
}

TEST_F(SaveBookTest, PermissionBitsAndLinksAreKept)
{
    MakePages(2);
    folder.Write("book.txt", "old\r\n");
    fs::permissions(folder.Path() / "book.txt", fs::perms(0640));
    // Saving through a link must keep the link a link, write into its target and keep the target's
    // 0640 mode.
    fs::create_symlink(folder.Path() / "book.txt", folder.Path() / "link.txt");
    bookFile.SetFileName(folder.File("link.txt"));
    EXPECT_TRUE(commands.SaveBook(false));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "link.txt"));
    EXPECT_EQ(folder.Read("book.txt"), "p1\r\np2\r\n");
    EXPECT_EQ(fs::status(folder.Path() / "book.txt").permissions() & fs::perms::all, fs::perms(0640));
}

TEST_F(SaveBookTest, NewAsksEvenWithoutChanges)
{
    MakePages(3);
    bookFile.SetFileName(folder.File("mine.txt"));
    messages.Answers = {MessageBox::Cancel};
    // New asks even with no change flag set; Cancel keeps the three pages.
    commands.NewBook();
    EXPECT_EQ(messages.Boxes.back().Text, u"現在のカード綴を保存しますか。");
    EXPECT_EQ(messages.Boxes.back().Style, 0x33);
    EXPECT_EQ(book.Store.PageCount, 3);

    // No with a changed book drops it for two empty pages named Data/新規カード.txt, and the dialog's
    // name follows.
    messages.Answers = {MessageBox::No};
    book.Flags.BookEdited = true;
    commands.NewBook();
    EXPECT_EQ(book.Store.PageCount, 2);
    EXPECT_EQ(book.Store.PageText(1), u"");
    EXPECT_EQ(bookFile.FileName(), folder.Folder() + u"/Data/新規カード.txt");
    EXPECT_EQ(dialog.FileName, bookFile.FileName());
    EXPECT_FALSE(book.Flags.Any());
}

TEST_F(SaveBookTest, NewStopsWhenItsSaveDoesNotHappen)
{
    MakePages(3);
    messages.Answers = {MessageBox::Yes};
    // Yes leads to a save that goes through the file dialog here; cancelling that dialog means no
    // save, so New stops.
    dialog.Cancel = true;
    commands.NewBook();
    EXPECT_EQ(book.Store.PageCount, 3);

    messages.Answers = {MessageBox::Yes};
    dialog.Cancel = false;
    // When the dialog gives a name, the old book is written there before New clears it.
    dialog.ChosenFileName = folder.File("kept.txt");
    commands.NewBook();
    EXPECT_EQ(folder.Read("kept.txt"), "p1\r\np2\r\np3\r\n");
    EXPECT_EQ(book.Store.PageCount, 2);
}

// A book neither read from its file nor written by this run takes the
// first name under which neither its text nor its style file exists.
struct FreeNameCase {
    const char* what;
    std::vector<std::string> existing;
    std::string saved;
};

class FreeNameTest : public BookCommandsFixture, public ::testing::WithParamInterface<FreeNameCase> {};

TEST_P(FreeNameTest, ANewBookNeverReplacesAnother)
{
    fs::create_directory(folder.Path() / "Data");
    // Each existing file holds "yesterday" text, so any replacement would show.
    for (const std::string& name : GetParam().existing) folder.Write("Data/" + name, "yesterday\r\n");
    commands.NameNewBook();
    // Setting the dialog to the first name lets the later check show that the save moved it to the
    // free name.
    dialog.FileName = bookFile.FileName();
    MakePages(2);
    ASSERT_TRUE(commands.SaveBook(false));
    for (const std::string& name : GetParam().existing) EXPECT_EQ(folder.Read("Data/" + name), "yesterday\r\n");
    EXPECT_EQ(folder.Read("Data/" + GetParam().saved), "p1\r\np2\r\n");
    // FromNativeName turns the expected file-system name into UTF-16 for the comparison with the
    // stored name.
    const std::u16string savedName = folder.Folder() + u"/Data/" + FromNativeName(GetParam().saved);
    EXPECT_EQ(bookFile.FileName(), savedName);
    EXPECT_EQ(cover.ToolTip, savedName);
    EXPECT_EQ(dialog.FileName, savedName);
    EXPECT_GE(cover.BookNameCount, 1) << "the cover keeps showing the old name";

    // Written by this run, the book now saves over its own file.
    book.Store.PageText(1) = u"again";
    ASSERT_TRUE(commands.SaveBook(false));
    EXPECT_EQ(folder.Read("Data/" + GetParam().saved), "again\r\np2\r\n");
}

// A style file alone takes the base name. Numbers " (n)" start at 2, and the lowest free number
// wins, so the gap at 3 is filled before 5.
INSTANTIATE_TEST_SUITE_P(
    Folders, FreeNameTest,
    ::testing::Values(FreeNameCase{"an empty folder", {}, "新規カード.txt"},
                      FreeNameCase{"yesterday's book", {"新規カード.txt", "新規カード.kdt"}, "新規カード (2).txt"},
                      FreeNameCase{"a style file alone", {"新規カード.kdt"}, "新規カード (2).txt"},
                      FreeNameCase{"two books and a gap",
                                   {"新規カード.txt", "新規カード (2).txt", "新規カード (4).txt"},
                                   "新規カード (3).txt"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(SaveBookTest, ABookReadFromItsFileOrChosenSavesOverIt)
{
    folder.Write("b.txt", "old\r\n");
    OpenWithoutDialog("b.txt");
    book.Store.PageText(1) = u"new";
    ASSERT_TRUE(commands.SaveBook(false));
    // The one-line file opened as two pages, so two pages are written back.
    EXPECT_EQ(folder.Read("b.txt"), "new\r\n\r\n");

    // Save As asked before it let an existing file be chosen.
    folder.Write("c.txt", "other\r\n");
    dialog.ChosenFileName = folder.File("c.txt");
    // Save As onto an existing file replaces it, because the dialog is where that choice is made.
    ASSERT_TRUE(commands.SaveBook(true));
    EXPECT_EQ(folder.Read("c.txt"), "new\r\n\r\n");

    // A book named at start-up that was not there, made meanwhile elsewhere.
    bookFile.SetFileName(folder.File("d.txt"));
    book.Store.ClearBook();
    commands.OpenWithoutDialog = true;
    // The open finds no d.txt, so the book was never read from it; when d.txt appears before the
    // save, that name is taken, and the book goes to "d (2).txt".
    commands.OpenBook();
    folder.Write("d.txt", "made meanwhile\r\n");
    ASSERT_TRUE(commands.SaveBook(false));
    EXPECT_EQ(folder.Read("d.txt"), "made meanwhile\r\n");
    EXPECT_EQ(folder.Read("d (2).txt"), "\r\n\r\n");

    // A link named at start-up that points to no file yet: the save makes
    // the file it points to, under that name.
    fs::create_symlink("target.txt", folder.Path() / "e.txt");
    bookFile.SetFileName(folder.File("e.txt"));
    book.Store.ClearBook();
    commands.OpenWithoutDialog = true;
    commands.OpenBook();
    ASSERT_TRUE(commands.SaveBook(false));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "e.txt"));
    EXPECT_EQ(folder.Read("target.txt"), "\r\n\r\n");
}

// A file that appears under the free name between the search and the save
// is not replaced either.
TEST_F(SaveBookTest, AFileMadeDuringTheSaveIsNotReplaced)
{
    // A file layer that, on the first open with O_CREAT after MadeAt is set, first writes another
    // file at MadeAt; std::exchange clears MadeAt, so this happens only once.
    class Racing : public PosixFileLayer {
    public:
        std::string MadeAt;
        int Open(const std::string& path, int flags, mode_t mode) override
        {
            if ((flags & O_CREAT) && !MadeAt.empty()) std::ofstream(std::exchange(MadeAt, "")) << "theirs\r\n";
            return PosixFileLayer::Open(path, flags, mode);
        }
    } racing;
    // The same commands are built with the racing layer in place of the fixture's file layer.
    BookCommands raced{book, bookFile, dialog, messages, cover, folder.Folder(), racing};
    fs::create_directory(folder.Path() / "Data");
    raced.NameNewBook();
    racing.MadeAt = (folder.Path() / "Data" / "新規カード.txt").string();
    book.Flags.BookEdited = true;
    // The save finds the name taken at creation and fails with error 75 instead of writing over
    // the file; the change flag stays set.
    EXPECT_FALSE(raced.SaveBook(false));
    EXPECT_EQ(LastMessage(), u"File_Save Error-75");
    EXPECT_EQ(folder.Read("Data/新規カード.txt"), "theirs\r\n");
    EXPECT_TRUE(book.Flags.BookEdited);
    // A second save searches again and takes " (2)".
    ASSERT_TRUE(raced.SaveBook(false));
    EXPECT_EQ(folder.Read("Data/新規カード (2).txt"), "\r\n\r\n");
}

// Cancel at the Shift-JIS question writes nothing, and so names nothing.
TEST_F(SaveBookTest, ACancelledSaveAsChangesNothing)
{
    folder.Write("b.txt", "old\r\n");
    folder.Write("other.txt", "other\r\n");
    OpenWithoutDialog("b.txt");
    const std::u16string tip = cover.ToolTip;
    dialog.FileName = folder.File("b.txt");
    const int names = cover.BookNameCount;
    // The emoji has no code page form, so the save asks a question first; Cancel there writes
    // nothing and changes no name.
    book.Store.PageText(1) = u"😀";
    dialog.ChosenFileName = folder.File("other.txt");
    messages.Answers = {MessageBox::Cancel};
    EXPECT_FALSE(commands.SaveBook(true));
    EXPECT_EQ(bookFile.FileName(), folder.File("b.txt"));
    EXPECT_EQ(dialog.FileName, folder.File("b.txt"));
    EXPECT_EQ(cover.ToolTip, tip);
    EXPECT_EQ(cover.BookNameCount, names);
    EXPECT_EQ(folder.Read("other.txt"), "other\r\n");

    messages.Answers = {MessageBox::Yes};
    EXPECT_TRUE(commands.SaveBook(false));
    // Yes writes the text as UTF-8 with a byte order mark, into the book's own file and not into
    // other.txt.
    EXPECT_EQ(folder.Read("b.txt"), "\xEF\xBB\xBF\xF0\x9F\x98\x80\r\n\r\n");
    EXPECT_EQ(folder.Read("other.txt"), "other\r\n");
}

// An editor, a sync tool or a second copy of the program changed the file
// after it was read: the save asks, naming it, with No on Enter.
TEST_F(SaveBookTest, AChangeOnDiskIsOverwrittenOnlyWhenTheUserSaysSo)
{
    const struct {
        const char* name;
        void (*change)(const TempFolder&);
    } cases[] = {
        {"a line added", [](const TempFolder& f) { f.Write("b.txt", "old\r\nadded\r\n"); }},
        {"same size, later",
         [](const TempFolder& f) {
             f.Write("b.txt", "new\r\n");
             fs::last_write_time(f.Path() / "b.txt", fs::last_write_time(f.Path() / "b.txt") + std::chrono::seconds(2));
         }},
        {"replaced by rename",
         [](const TempFolder& f) {
             f.Write("synced", "old\r\n");
             fs::rename(f.Path() / "synced", f.Path() / "b.txt");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("b.txt", "old\r\n");
        OpenWithoutDialog("b.txt");
        c.change(folder);
        // The other program's version is kept for comparison, since No must leave it as it is.
        const std::string theirs = folder.Read("b.txt");
        book.Store.PageText(1) = u"mine";
        book.Flags.BookEdited = true;
        messages.Boxes.clear();
        messages.Answers = {MessageBox::No};
        EXPECT_FALSE(commands.SaveBook(false));
        ASSERT_EQ(messages.Boxes.size(), 1u);
        EXPECT_EQ(messages.Boxes[0].Text, u"「b.txt」はほかのプログラムで変更されています。上書きしますか？");
        // The style is YesNo with an exclamation icon and the second button, No, as the default.
        EXPECT_EQ(messages.Boxes[0].Style, MessageBox::YesNo + MessageBox::Exclamation + MessageBox::DefaultButton2);
        EXPECT_EQ(folder.Read("b.txt"), theirs);
        EXPECT_TRUE(book.Flags.BookEdited);

        messages.Answers = {MessageBox::Yes};
        EXPECT_TRUE(commands.SaveBook(false));
        EXPECT_EQ(folder.Read("b.txt"), "mine\r\n\r\n");
        // What this program wrote itself is no change of another's.
        messages.Boxes.clear();
        EXPECT_TRUE(commands.SaveBook(false));
        EXPECT_TRUE(messages.Boxes.empty());
    }
}

TEST_F(SaveBookTest, ASecondCopysSaveIsNoticedAndAFileGoneIsWrittenAgain)
{
    folder.Write("b.txt", "old\r\n");
    OpenWithoutDialog("b.txt");
    {
        // A second set of commands, with its own book, file manager and message boxes but the same
        // folder and file layer, opens and saves b.txt in the meantime.
        RecordingMessageBox otherMessages;
        Book other{otherMessages};
        other.Store.SetDefaults();
        other.Store.ClearBook();
        clsFileManage otherFile{folder.Folder()};
        otherFile.SetFileName(folder.File("b.txt"));
        BookCommands copy{other, otherFile, dialog, otherMessages, cover, folder.Folder(), files};
        copy.OpenWithoutDialog = true;
        copy.OpenBook();
        other.Store.PageText(1) = u"theirs";
        ASSERT_TRUE(copy.SaveBook(false));
    }
    messages.Boxes.clear();
    messages.Answers = {MessageBox::No};
    // The first copy notices the other save and asks; No leaves the other copy's text in place.
    EXPECT_FALSE(commands.SaveBook(false));
    EXPECT_EQ(messages.Boxes.size(), 1u);
    EXPECT_EQ(folder.Read("b.txt"), "theirs\r\n\r\n");

    // With b.txt gone, nothing would be overwritten, so the save writes without asking, and the
    // first copy's two pages come back.
    fs::remove(folder.Path() / "b.txt");
    messages.Boxes.clear();
    EXPECT_TRUE(commands.SaveBook(false));
    EXPECT_TRUE(messages.Boxes.empty());
    EXPECT_EQ(folder.Read("b.txt"), "old\r\n\r\n");
}

}  // namespace
