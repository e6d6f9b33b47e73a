/*
 * Checks that with separate settings and data folders, the program writes settings only to the
 * first folder and books only to the Data folder inside the second. It then checks that the next
 * start reads those settings back.
 */
#include "ProgramFixture.h"

#include <fstream>
#include <iterator>

namespace {

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using SeparateFoldersTest = ProgramFixture;

// As installed for the whole machine: settings and books in two folders of
// the user's, neither of them the program's.
TEST_F(SeparateFoldersTest, SettingsAndBooksGoEachToTheirOwnFolder)
{
    const std::filesystem::path config = Folder() / "config";
    const std::filesystem::path share = Folder() / "share";
    std::filesystem::create_directories(config);
    std::filesystem::create_directories(share / "Data");
    // Settings go to config and books to share, both apart from the fixture folder itself.
    Folders = {config.u16string(), share.u16string(), false};

    Start();
    EXPECT_EQ(program->BookFile().FileName(), (share / "Data").u16string() + u"/新規カード.txt");
    TheBook().Store.PageText(1) = u"単語";
    // Setting a change flag makes End ask its question, and the Yes answer saves the book.
    TheBook().Flags.PageInserted = true;
    AnswerBox = [](QMessageBox&) { return static_cast<int>(QMessageBox::Yes); };
    program->End();
    ASSERT_TRUE(program->HasEnded());
    EXPECT_EQ(ReadBytes(share / "Data" / "新規カード.txt"), "\x92\x50\x8C\xEA\r\n\r\n");
    // Neither the fixture folder nor share receives the settings file.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Default.ini"));
    EXPECT_FALSE(std::filesystem::exists(share / "Default.ini"));

    // The next start reads its settings back from the same folder.
    std::string settings = ReadBytes(config / "Default.ini");
    const std::string white = "[DefaultColor]\r\nColor=16777215\r\n";
    const auto at = settings.find(white);
    ASSERT_NE(at, std::string::npos) << settings;
    // The white default colour is swapped for 255 in the file, so the next start proves it read
    // this very file.
    settings.replace(at, white.size(), "[DefaultColor]\r\nColor=255\r\n");
    std::ofstream(config / "Default.ini", std::ios::binary) << settings;
    program.reset();
    Start();
    EXPECT_EQ(TheBook().Store.DefaultColor, 255);
}

}  // namespace
