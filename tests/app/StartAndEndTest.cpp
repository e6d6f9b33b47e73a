#include "ProgramFixture.h"

#include <fstream>
#include <iterator>

namespace {

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    EXPECT_TRUE(program->Left().isVisible());
    EXPECT_FALSE(program->Right().isVisible());
    EXPECT_EQ(TheBook().Store.PageCount, 2);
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
    EXPECT_EQ(TheBook().Store.PageColor(21), 0x00FFFFFF) << "slots beyond the book keep the built-in colour";
    EXPECT_TRUE(Boxes.empty());
    EXPECT_FALSE(TheBook().Flags.Any());
}

TEST_F(StartAndEndTest, EndAsksOnlyAfterAChangeAndCancelGoesOn)
{
    Start();
    TheBook().Flags.BookEdited = true;
    AnswerBox = [](QMessageBox&) { return static_cast<int>(QMessageBox::Cancel); };
    program->End();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0], u"ファイルが変更されています。変更を保存しますか？");
    EXPECT_FALSE(program->HasEnded());
    EXPECT_TRUE(TheBook().Flags.BookEdited);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Default.ini"));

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

}  // namespace
