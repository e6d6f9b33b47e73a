/*
 * Checks how the program starts and ends. This covers where an unnamed new book lives, when pages
 * and menus get made, and opening a book from the command line. It also covers the save question
 * at End, and which file the next save writes when a book named at the start cannot be read. Each
 * test starts the fixture's program, often with a quoted path as its command line, and reads the
 * results from the windows, the recorded message boxes and the bytes on disk.
 */
#include "ProgramFixture.h"

#include <QLabel>
#include <QMenu>

#include "windows/PageTextBox.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace {

// Reads raw bytes, so line endings and encodings are compared exactly.
std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

using StartAndEndTest = ProgramFixture;

TEST_F(StartAndEndTest, WithoutABookTheNewBookLivesInTheDataFolder)
{
    Start();
    const std::u16string expected = (Folder() / "Data").u16string() + u"/新規カード.txt";
    EXPECT_EQ(program->BookFile().FileName(), expected);
    EXPECT_EQ(program->Dummy().cmdFile().FileName, expected);
    EXPECT_EQ(program->Left().CoverCaption(), u"カード綴");
    EXPECT_TRUE(program->Left().opbSplash->toolTip().isEmpty());
    // Only the left window is visible at the start.
    EXPECT_TRUE(program->Left().isVisible());
    EXPECT_FALSE(program->Right().isVisible());
    EXPECT_EQ(TheBook().Store.PageCount, 2);
}

// Nothing of the start reaches for a page's text box, whose first layout
// would load a font the cover does not show, nor makes the menus; all are
// there once the cover is drawn, and the opened book shows its first page.
TEST_F(StartAndEndTest, ThePagesAndMenusAreMadeOnlyOnceTheCoverIsDrawn)
{
    Start();
    // The popup menu is looked up by object name on each call, so nullptr means it has not been
    // made yet.
    const auto menu = [this] { return program->Dummy().findChild<QMenu*>(QStringLiteral("frm_Click")); };
    EXPECT_FALSE(program->Left().txtMain.IsMade());
    EXPECT_FALSE(program->Right().txtMain.IsMade());
    EXPECT_EQ(menu(), nullptr);
    // Repainting the cover and running events, up to 100 times, gives the deferred making a chance
    // to run. The loop ends as soon as the right text box exists.
    for (int turn = 0; turn < 100 && !program->Right().txtMain.IsMade(); ++turn) {
        program->Left().opbSplash->repaint();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(program->Left().txtMain.IsMade());
    EXPECT_TRUE(program->Right().txtMain.IsMade());
    EXPECT_NE(menu(), nullptr);
    TheBook().Store.PageText(1) = u"一頁目";
    // A mouse press on the cover opens the book, and ShowPages then puts page 1's new text into
    // the left box.
    program->Left().opbSplash_MouseDown(1, 0, 0, 0);
    TheBook().Display.ShowPages();
    QCoreApplication::processEvents();
    EXPECT_EQ(program->Left().txtMain->toPlainText(), QStringLiteral("一頁目"));
    EXPECT_TRUE(program->Left().txtMain->isVisible());
    EXPECT_TRUE(program->Left().txtMain->isEnabled());
    EXPECT_EQ(program->Left().focusWidget(), program->Left().txtMain.get());
}

TEST_F(StartAndEndTest, ABookOnTheCommandLineOpensWithoutADialog)
{
    const auto fixtures = std::filesystem::path(CARDTSUZURI_SAMPLES);
    std::filesystem::copy_file(fixtures / "sample.txt", Folder() / "sample.txt");
    std::filesystem::copy_file(fixtures / "sample.kdt", Folder() / "sample.kdt");
    const std::u16string name = (Folder() / "sample.txt").u16string();
    Start(u"\"" + name + u"\"");
    EXPECT_EQ(TheBook().Store.PageCount, 20);
    EXPECT_EQ(TheBook().Store.PageText(1), u"りんご");
    EXPECT_EQ(program->Left().CoverCaption(), u"sample");
    EXPECT_EQ(program->Left().opbSplash->toolTip().toStdU16String(), name);
    // Slot 21 lies past the 20 pages. Its colour 0x00FFFFFF is the value that the settings file
    // holds as 16777215.
    EXPECT_EQ(TheBook().Store.PageColor(21), 0x00FFFFFF) << "slots beyond the book keep the built-in colour";
    // Opening the book showed no box and set no change flag.
    EXPECT_TRUE(Boxes.empty());
    EXPECT_FALSE(TheBook().Flags.Any());
}

TEST_F(StartAndEndTest, EndAsksOnlyAfterAChangeAndCancelGoesOn)
{
    Start();
    TheBook().Flags.BookEdited = true;
    // Cancel answers the save question, so End stops, and the flag and the missing settings file
    // stay as they were.
    AnswerBox = [](QMessageBox&) { return static_cast<int>(QMessageBox::Cancel); };
    program->End();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0], u"ファイルが変更されています。変更を保存しますか？");
    EXPECT_FALSE(program->HasEnded());
    EXPECT_TRUE(TheBook().Flags.BookEdited);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Default.ini"));

    // With the flags cleared, End asks nothing, ends, and writes Default.ini.
    TheBook().Flags.ClearChangeFlags();
    program->End();
    EXPECT_EQ(Boxes.size(), 1u) << "no question without a change";
    EXPECT_TRUE(program->HasEnded());
    const std::string settings = ReadBytes(Folder() / "Default.ini");
    EXPECT_NE(settings.find("[DefaultColor]\r\nColor=16777215\r\n"), std::string::npos) << settings;
}

TEST_F(StartAndEndTest, EndWithYesSavesTheBookFirst)
{
    Start();
    TheBook().Store.PageText(1) = u"単語";
    TheBook().Flags.PageInserted = true;
    AnswerBox = [](QMessageBox&) { return static_cast<int>(QMessageBox::Yes); };
    program->End();
    EXPECT_TRUE(program->HasEnded());
    EXPECT_EQ(ReadBytes(Folder() / "Data" / "新規カード.txt"), "\x92\x50\x8C\xEA\r\n\r\n");
}

// A book named at the start that cannot be read: a name that is not there
// yet (a link to nothing too) is a new book by that name; anything else
// leaves the new book in Data, so that no save writes over what could not be
// read, and nothing blocks on a pipe or reads a device without end. The
// cover, the dialog and the next save all agree on which book it is.
TEST_F(StartAndEndTest, ABookNamedAtTheStartThatCannotBeReadIsSavedWhereTheCoverSays)
{
    // Each case names a path, a function that makes what stands at that path, and the error number
    // expected at the head of the single message box.
    struct Case {
        const char* what;
        std::filesystem::path name;
        std::function<void(const std::filesystem::path&)> make;
        int error;
    };
    const auto nothing = [](const std::filesystem::path&) {};
    const Case cases[] = {
        {"not there yet", "new words.txt", nothing, 53},
        {"a folder", "words.txt", [](const auto& p) { std::filesystem::create_directory(p); }, 75},
        {"in a missing folder", "none/words.txt", nothing, 76},
        {"32767 lines", "long.txt",
         [](const auto& p) { WriteBytes(p, std::string(32767 * 2, '\r')); }, 9},
        {"a device", "/dev/null", nothing, 75},
        {"a pipe", "pipe.txt", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, 75},
        {"a link to a device", "zero.txt", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }, 75},
        {"a link to nothing", "dangling.txt",
         [](const auto& p) { std::filesystem::create_symlink(p.parent_path() / "missing", p); }, 53},
    };
    // Each case gets a fresh, empty Data folder and a fresh program, so the emptiness check sees
    // only this case's save.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(Folder() / "Data");
        std::filesystem::create_directory(Folder() / "Data");
        const std::filesystem::path named = Folder() / c.name;
        c.make(named);
        const std::u16string given = named.u16string();
        Boxes.clear();
        program.reset();
        Start(u"\"" + given + u"\"");
        // Only the message's first line is compared; whatever follows the first newline is not
        // checked.
        const QString message = QStringLiteral("File_Open Error-%1").arg(c.error);
        ASSERT_EQ(Boxes.size(), 1u);
        EXPECT_EQ(Boxes[0].substr(0, Boxes[0].find(u'\n')), message.toStdU16String());
        // Only the cases expecting error 53 keep the given name as the book; all the others fall
        // back to the new book in Data.
        const bool keepsName = c.error == 53;
        const std::u16string newBook = (Folder() / "Data").u16string() + u"/新規カード.txt";
        const std::u16string saved = keepsName ? given : newBook;
        EXPECT_EQ(program->BookFile().FileName(), saved);
        EXPECT_EQ(program->Dummy().cmdFile().FileName, saved);
        const std::u16string file = named.filename().u16string();
        // The cover caption is the file name without its last extension.
        const std::u16string bookName = file.substr(0, file.rfind(u'.'));
        EXPECT_EQ(program->Left().CoverCaption(), keepsName ? bookName : u"カード綴");
        EXPECT_EQ(program->Left().opbSplash->toolTip().toStdU16String(), keepsName ? given : u"");
        // Every case starts as a two-page book showing page 1 of 2.
        EXPECT_EQ(program->Left().lblPage->text(), "1/2");

        TheBook().Store.PageText(1) = u"単語";
        // The save goes to the kept name or to Data. For a kept name, a style file with the .kdt
        // extension is written beside it.
        program->SaveBook(false);
        EXPECT_EQ(ReadBytes(saved), "\x92\x50\x8C\xEA\r\n\r\n");
        EXPECT_EQ(std::filesystem::is_empty(Folder() / "Data"), keepsName) << "Data is touched only by the new book";
        if (keepsName) {
            EXPECT_TRUE(std::filesystem::exists(named.parent_path() / (bookName + u".kdt")));
        }
    }
    // The saves left the folder, the pipe, the link and the long file as they were.
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / "words.txt"));
    EXPECT_TRUE(std::filesystem::is_fifo(Folder() / "pipe.txt"));
    EXPECT_EQ(std::filesystem::read_symlink(Folder() / "zero.txt"), "/dev/zero");
    // The long file still holds its 32767 * 2 carriage returns.
    EXPECT_EQ(std::filesystem::file_size(Folder() / "long.txt"), 32767u * 2);
}

TEST_F(StartAndEndTest, ANamedBookWhoseStyleFileCannotBeReadKeepsTheBuiltInColour)
{
    // This first run's End writes settings with DefaultColor 0x0000FF, and the second start reads
    // them.
    Start();
    TheBook().Store.DefaultColor = 0x0000FF;
    program->End();
    WriteBytes(Folder() / "words.txt", "a\r\nb\r\nc\r\n");
    // A folder standing under the style file's name makes the style file unreadable, which gives
    // the single BinaryOpen error box.
    std::filesystem::create_directory(Folder() / "words.kdt");
    Start(u"\"" + (Folder() / "words.txt").u16string() + u"\"");
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].substr(0, Boxes[0].find(u'\n')), u"BinaryOpen Error-75");
    // Pages 1 to 3 keep the built-in colour rather than the default colour read from the settings.
    for (int page = 1; page <= 3; ++page) {
        EXPECT_EQ(TheBook().Store.PageColor(page), 0x00FFFFFF) << "page " << page;
    }
    EXPECT_EQ(TheBook().Store.DefaultColor, 0x0000FF);
    EXPECT_EQ(program->Left().lblPage->text(), "1/3");
}

}  // namespace
