#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "BookCommandsFixture.h"

namespace {

namespace fs = std::filesystem;
using SaveBookTest = BookCommandsFixture;

TEST_F(SaveBookTest, SaveAsWritesTheChosenFileAndItsStyles)
{
    MakePages(3);
    book.Flags.AllColorChanged = true;
    dialog.ChosenFileName = folder.File("my.words.txt");
    EXPECT_TRUE(commands.SaveBook(true));
    EXPECT_EQ(dialog.Flags, 2050);
    EXPECT_EQ(dialog.Shown, std::vector<std::string>{"save"});
    EXPECT_EQ(folder.Read("my.words.txt"), "p1\r\np2\r\np3\r\n");
    EXPECT_EQ(folder.Read("my.kdt").size(), 58u * 3 + 29);
    EXPECT_EQ(cover.ToolTip, folder.File("my.words.txt"));
    // The base name ends at its first dot, so the next save writes my.txt.
    EXPECT_EQ(bookFile.Extension(), u".txt");
    EXPECT_FALSE(book.Flags.Any());
}

TEST_F(SaveBookTest, ANewBookGoesToTheDataFolder)
{
    commands.NameNewBook();
    book.Flags.BookEdited = true;
    EXPECT_FALSE(commands.SaveBook(false));
    EXPECT_EQ(LastMessage(), u"File_Save Error-76");
    EXPECT_TRUE(book.Flags.BookEdited);

    fs::create_directory(folder.Path() / "Data");
    EXPECT_TRUE(commands.SaveBook(false));
    EXPECT_EQ(folder.Read("Data/新規カード.txt"), "\r\n\r\n");
    EXPECT_FALSE(book.Flags.Any());
}

TEST_F(SaveBookTest, AFailedStyleFileStillCountsAsSaved)
{
    MakePages(2);
    bookFile.SetFileName(folder.File("b.txt"));
    fs::create_directory(folder.Path() / "b.kdt");
    book.Flags.OddFontChanged = true;
    EXPECT_TRUE(commands.SaveBook(false));
    EXPECT_EQ(LastMessage(), u"BinarySave Error-75");
    EXPECT_EQ(folder.Read("b.txt"), "p1\r\np2\r\n");
    EXPECT_FALSE(book.Flags.Any());
}

TEST_F(SaveBookTest, AReadOnlyFileIsRefusedAndKept)
{
    MakePages(2);
    folder.Write("ro.txt", "old\r\n");
    fs::permissions(folder.Path() / "ro.txt", fs::perms(0444));
    bookFile.SetFileName(folder.File("ro.txt"));
    EXPECT_FALSE(commands.SaveBook(false));
    EXPECT_EQ(LastMessage(), u"File_Save Error-75");
    EXPECT_EQ(folder.Read("ro.txt"), "old\r\n");
}

TEST_F(SaveBookTest, PermissionBitsAndLinksAreKept)
{
    MakePages(2);
    folder.Write("book.txt", "old\r\n");
    fs::permissions(folder.Path() / "book.txt", fs::perms(0640));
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
    commands.NewBook();
    EXPECT_EQ(messages.Boxes.back().Text, u"現在のカード綴を保存しますか。");
    EXPECT_EQ(messages.Boxes.back().Style, 0x33);
    EXPECT_EQ(book.Store.PageCount, 3);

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
    dialog.Cancel = true;
    commands.NewBook();
    EXPECT_EQ(book.Store.PageCount, 3);

    messages.Answers = {MessageBox::Yes};
    dialog.Cancel = false;
    dialog.ChosenFileName = folder.File("kept.txt");
    commands.NewBook();
    EXPECT_EQ(folder.Read("kept.txt"), "p1\r\np2\r\np3\r\n");
    EXPECT_EQ(book.Store.PageCount, 2);
}

}  // namespace
