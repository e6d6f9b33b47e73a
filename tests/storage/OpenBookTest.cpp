/*
 * Drives BookCommands through the fixture's fake folder, file dialog and message boxes to check
 * opening a book. The text file gives one page per line, and the style file beside it gives each
 * page's font and colour. A round trip must write both files back byte for byte. A failed open
 * must leave the open book, its file name, the cover tool tip and the change flags as they were.
 * Messages are compared by their first line or in whole, where the text holds the error number,
 * the path and a reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/AnsiCodec.h"
#include "BookCommandsFixture.h"

namespace {

namespace fs = std::filesystem;
using OpenBookTest = BookCommandsFixture;

// Reads a sample file whole in binary from the CARDTSUZURI_SAMPLES folder; a file that cannot be
// read gives an empty string, which the caller's ASSERT_FALSE catches.
std::string Fixture(const char* name)
{
    std::ifstream in(std::string(CARDTSUZURI_SAMPLES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(OpenBookTest, SampleOpensAndSavesByteForByte)
{
    const std::string text = Fixture("sample.txt");
    const std::string styles = Fixture("sample.kdt");
    ASSERT_FALSE(text.empty());
    folder.Write("sample.txt", text);
    folder.Write("sample.kdt", styles);
    // Set before the open, so the later check shows that opening clears the change flags.
    book.Flags.BookEdited = true;

    OpenWithoutDialog("sample.txt");
    ASSERT_TRUE(messages.Boxes.empty()) << std::string(LastMessage().begin(), LastMessage().end());
    const PageStore& store = book.Store;
    EXPECT_EQ(store.PageCount, 20);
    EXPECT_EQ(store.PageText(1), u"りんご");
    EXPECT_EQ(store.PageText(2), u"apple");
    EXPECT_EQ(store.PageColor(1), 0x00E0F0FF);
    // The expected name keeps its trailing blanks; page 2's name is built with FixedFontName so
    // that it has the same stored form.
    EXPECT_EQ(store.PageFont(1).Name, u"ＭＳ Ｐゴシック       ");
    EXPECT_TRUE(store.PageFont(1).Bold);
    EXPECT_EQ(store.PageFont(2).Name, FixedFontName(u"Arial"));
    EXPECT_EQ(left.Text, u"りんご");
    EXPECT_EQ(cover.ToolTip, folder.File("sample.txt"));
    EXPECT_FALSE(book.Flags.Any()) << "an opened book has no unsaved changes";

    // Marked as changed so the save has work to do; both files must come back unchanged, and no
    // third entry, such as a temporary file, may be left behind.
    book.Flags.BookEdited = true;
    EXPECT_TRUE(commands.SaveBook(false));
    EXPECT_EQ(folder.Read("sample.txt"), text);
    EXPECT_EQ(folder.Read("sample.kdt"), styles);
    EXPECT_FALSE(book.Flags.Any());
    EXPECT_EQ(folder.Entries(), 2u);
}

// Files of zero or one line still open as two pages, and the second page is empty.
TEST_F(OpenBookTest, ShortFilesGiveTwoPages)
{
    const struct {
        std::string bytes;
        std::u16string first, second;
    } cases[] = {{"", u"", u""}, {"only", u"only", u""}, {"a\r\n", u"a", u""}, {"b\n", u"b", u""}};
    for (const auto& c : cases) {
        folder.Write("short.txt", c.bytes);
        OpenWithoutDialog("short.txt");
        EXPECT_EQ(book.Store.PageCount, 2);
        EXPECT_EQ(book.Store.PageText(1), c.first);
        EXPECT_EQ(book.Store.PageText(2), c.second);
    }
    EXPECT_TRUE(commands.SaveBook(false));
    // The last file opened was "b\n", so the save uses LF ends: page one, then the added empty
    // page, each ended by LF.
    EXPECT_EQ(folder.Read("short.txt"), "b\n\n") << "the added page ends as the first line did";
}

TEST_F(OpenBookTest, WithoutStyleFileThePagesTakeTheDefaults)
{
    folder.Write("plain.txt", "one\r\ntwo\r\nthree\r\n");
    // Changed before the open, so the check shows that pages take the store's default colour at
    // open time.
    book.Store.DefaultColor = 0x00ABCDEF;
    OpenWithoutDialog("plain.txt");
    EXPECT_TRUE(messages.Boxes.empty());
    EXPECT_EQ(book.Store.PageCount, 3);
    for (int page = 1; page <= 3; ++page) {
        EXPECT_EQ(book.Store.PageFont(page), book.Store.DefaultFont);
        EXPECT_EQ(book.Store.PageColor(page), 0x00ABCDEF);
    }
    EXPECT_EQ(left.FontSize, 26);
    EXPECT_FALSE(folder.Exists("plain.kdt")) << "reading styles creates no file";
}

TEST_F(OpenBookTest, UnusableStyleDataIsNotDeleted)
{
    folder.Write("book.txt", "a\r\nb\r\n");
    // 145 zero bytes give no page a usable look; the pages fall back to the defaults, and the open
    // must leave the file unchanged instead of deleting it.
    folder.Write("book.kdt", std::string(145, '\0'));
    OpenWithoutDialog("book.txt");
    EXPECT_EQ(book.Store.PageFont(1), book.Store.DefaultFont);
    EXPECT_EQ(folder.Read("book.kdt"), std::string(145, '\0'));
}

TEST_F(OpenBookTest, AnUnreadableStyleFileIsReportedAndTheBookOpens)
{
    folder.Write("book.txt", "a\r\nb\r\n");
    // A folder under the style file's name makes the binary read fail with error 75; this is the
    // only box, and the text still opens with default styles.
    std::filesystem::create_directory(folder.Path() / "book.kdt");
    OpenWithoutDialog("book.txt");
    EXPECT_EQ(LastMessage(), u"BinaryOpen Error-75");
    EXPECT_EQ(messages.Boxes.size(), 1u);
    EXPECT_EQ(book.Store.PageText(2), u"b");
    EXPECT_EQ(book.Store.PageFont(1), book.Store.DefaultFont);
    EXPECT_EQ(left.Text, u"a");
}

TEST_F(OpenBookTest, AFullBookOpensAndOneLineMoreFails)
{
    std::string full;
    for (int i = 0; i < MaxPages; ++i) {
        full += "\x8c\xea\r\n";  // 語
    }
    folder.Write("full.txt", full);
    OpenWithoutDialog("full.txt");
    EXPECT_TRUE(messages.Boxes.empty());
    EXPECT_EQ(book.Store.PageCount, MaxPages);
    EXPECT_EQ(book.Store.PageText(MaxPages), u"語");

    // One line with no end past a full book; it is opened through the dialog, so the message gives
    // the number, the path and the page limit, and the full book stays open under its own name.
    folder.Write("over.txt", full + "x");
    OpenThroughDialog("over.txt");
    EXPECT_EQ(LastMessageWhole(),
              u"File_Open Error-9\n" + folder.File("over.txt") + u"\n32766 ページを超えるファイルは開けません。");
    EXPECT_EQ(book.Store.PageCount, MaxPages);
    EXPECT_EQ(bookFile.FileName(), folder.File("full.txt"));
}

TEST_F(OpenBookTest, AFailedOpenLeavesTheOpenBook)
{
    folder.Write("good.txt", "x\r\ny\r\nz\r\n");
    OpenWithoutDialog("good.txt");
    book.Store.PageText(2) = u"edited";
    book.Flags.BookEdited = true;
    // No answers any unsaved-change question that an open asks, so the edited book is never saved
    // and its flag must still be set after each failure.
    messages.Answers = {MessageBox::No, MessageBox::No};

    // Under the number: the file, and what went wrong.
    const struct {
        std::string name;
        std::u16string message;
    } cases[] = {{"missing.txt", u"File_Open Error-53\n" + folder.File("missing.txt") + u"\nファイルが見つかりません。"},
                 {"no-folder/book.txt",
                  u"File_Open Error-76\n" + folder.File("no-folder/book.txt") + u"\nフォルダーが見つかりません。"},
                 {"", u"File_Open Error-75\n" + folder.File("") +
                          u"\nファイルにアクセスできません。読み取り専用のファイルか、フォルダーです。"}};
    for (const auto& c : cases) {
        OpenThroughDialog(c.name);
        EXPECT_EQ(LastMessageWhole(), c.message);
        EXPECT_EQ(book.Store.PageCount, 3);
        EXPECT_EQ(book.Store.PageText(2), u"edited");
        EXPECT_EQ(bookFile.FileName(), folder.File("good.txt"));
        EXPECT_EQ(cover.ToolTip, folder.File("good.txt"));
        EXPECT_TRUE(book.Flags.BookEdited);
    }
}

// Each beside a namesake with ".txt" that a save must leave alone.
TEST_F(OpenBookTest, ABookIsSavedIntoTheFileItWasReadFrom)
{
    // Each opened file is not named after its stem plus ".txt". The save must write to that exact
    // file and put the styles at the name with only its last extension replaced by ".kdt". For
    // example, "toeic.part1.txt" gives "toeic.part1.kdt", and "Wörter", which has no extension,
    // gives "Wörter.kdt".
    const struct {
        std::string opened, namesake, styles;
    } cases[] = {{"deutsch.vocab", "deutsch.txt", "deutsch.kdt"},
                 {"Wörter", "Wörter.txt", "Wörter.kdt"},
                 {"toeic.part1.txt", "toeic.txt", "toeic.part1.kdt"},
                 {"words.dat", "words.txt", "words.kdt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        folder.Write(c.opened, "w\r\n");
        folder.Write(c.namesake, "another book\r\n");
        MakePages(2);
        OpenThroughDialog(c.opened);
        // The open dialog must list every file, not only text files.
        EXPECT_EQ(dialog.Filter, u"すべてのﾌｧｲﾙ (*.*)|*.*");
        EXPECT_EQ(book.Store.PageText(1), u"w");
        EXPECT_EQ(bookFile.FileName(), folder.File(c.opened));
        EXPECT_EQ(cover.ToolTip, folder.File(c.opened));
        book.Store.PageText(1) = u"changed";
        EXPECT_TRUE(commands.SaveBook(false));
        // The opened file had one line, so the book has two pages, and the empty second page is
        // written with its own CR LF.
        EXPECT_EQ(folder.Read(c.opened), "changed\r\n\r\n");
        EXPECT_EQ(folder.Read(c.namesake), "another book\r\n");
        EXPECT_TRUE(folder.Exists(c.styles));
    }
}

// A Windows archive unpacked: the style file in capitals is the book's.
TEST_F(OpenBookTest, AStyleFileInOtherCapitalsIsReadAndSavedInPlace)
{
    // Save As makes a matching pair of files; both are then renamed to capitals, and the store is
    // cleared before opening again.
    MakePages(2);
    book.Store.SetPageColor(1, 0x123456);
    dialog.ChosenFileName = folder.File("source.txt");
    ASSERT_TRUE(commands.SaveBook(true));
    fs::rename(folder.Path() / "source.txt", folder.Path() / "TANGO.TXT");
    fs::rename(folder.Path() / "source.kdt", folder.Path() / "TANGO.KDT");
    book.Store.ClearBook();

    OpenThroughDialog("TANGO.TXT");
    EXPECT_EQ(book.Store.PageColor(1), 0x123456);
    book.Store.SetPageColor(1, 0x654321);
    book.Flags.AllColorChanged = true;
    EXPECT_TRUE(commands.SaveBook(false));
    // Two entries mean the save rewrote TANGO.KDT instead of making a new style file in lower case
    // beside it.
    EXPECT_EQ(folder.Entries(), 2u);
    EXPECT_TRUE(folder.Exists("TANGO.TXT"));
    EXPECT_TRUE(folder.Exists("TANGO.KDT"));
    book.Store.ClearBook();
    OpenThroughDialog("TANGO.TXT");
    EXPECT_EQ(book.Store.PageColor(1), 0x654321);
}

TEST_F(OpenBookTest, OpenAsksAboutUnsavedChanges)
{
    folder.Write("other.txt", "other\r\n");
    MakePages(3);
    bookFile.SetFileName(folder.File("mine.txt"));
    book.Flags.PageInserted = true;

    // Cancel at the YesNoCancel question stops before the file dialog is shown, and the book stays
    // as it was.
    messages.Answers = {MessageBox::Cancel};
    OpenThroughDialog("other.txt");
    EXPECT_EQ(messages.Boxes.back().Style, MessageBox::YesNoCancel);
    EXPECT_TRUE(dialog.Shown.empty());
    EXPECT_EQ(book.Store.PageText(1), u"p1");

    // The book's own name points into a folder that does not exist, so Yes leads to a save that
    // fails with error 76, and the open goes no further.
    bookFile.SetFileName(folder.File("no-folder/mine.txt"));
    messages.Answers = {MessageBox::Yes};
    OpenThroughDialog("other.txt");
    EXPECT_EQ(LastMessage(), u"File_Save Error-76");
    EXPECT_EQ(book.Store.PageText(1), u"p1") << "a failed save stops the open";

    bookFile.SetFileName(folder.File("mine.txt"));
    messages.Answers = {MessageBox::Yes};
    OpenThroughDialog("other.txt");
    // With a working name, Yes saves the three pages first and only then opens the other file.
    EXPECT_EQ(folder.Read("mine.txt"), "p1\r\np2\r\np3\r\n");
    EXPECT_EQ(book.Store.PageText(1), u"other");
}

TEST_F(OpenBookTest, CancelChangesNothing)
{
    folder.Write("x.txt", "x\r\n");
    MakePages(3);
    bookFile.SetFileName(folder.File("mine.txt"));
    // First the dialog is cancelled, then an empty name comes back without a cancel; neither opens
    // anything or shows a message.
    dialog.Cancel = true;
    OpenThroughDialog("x.txt");
    dialog.Cancel = false;
    dialog.ChosenFileName.clear();
    commands.OpenBook();
    EXPECT_EQ(book.Store.PageText(1), u"p1");
    EXPECT_EQ(bookFile.FileName(), folder.File("mine.txt"));
    EXPECT_TRUE(messages.Boxes.empty());
}

TEST_F(OpenBookTest, ADroppedFileThatFailsLeavesTheBook)
{
    MakePages(4);
    bookFile.SetFileName(folder.File("mine.txt"));
    // OpenFile gets the path in double quotes; a missing file reports error 53 and keeps the
    // four-page book and its name.
    commands.OpenFile(u"\"" + folder.File("gone.txt") + u"\"");
    EXPECT_EQ(LastMessage(), u"File_Open Error-53");
    EXPECT_EQ(book.Store.PageCount, 4);
    EXPECT_EQ(bookFile.FileName(), folder.File("mine.txt"));

    folder.Write("dropped.txt", "d\r\n");
    commands.OpenFile(u"\"" + folder.File("dropped.txt") + u"\"");
    EXPECT_EQ(book.Store.PageText(1), u"d");
    EXPECT_EQ(bookFile.FileName(), folder.File("dropped.txt"));
    // A successful OpenFile also becomes the dialog's starting name.
    EXPECT_EQ(dialog.FileName, folder.File("dropped.txt"));
}

}  // namespace
