#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "core/FontRecord.h"
#include "windows/PageTextBox.h"
#include "fakes/PageFontEdit.h"

namespace {

using SaveEncodingTest = ProgramFixture;

std::string Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Korean text and a font named in Korean, saved at the End: Cancel of the
// question stops the End; Yes saves UTF-8, and the font goes by its Latin
// name in the style file and in the settings, which stay in the code page.
TEST_F(SaveEncodingTest, EndAsksAboutTextTheCodePageCannotHold)
{
    Start();
    TheBook().Store.PageText(1) = u"사랑";
    EditPageFont(TheBook().Store, 1, [&](FontSpec& font) { font.Name = FixedFontName(u"나눔고딕"); });
    TheBook().Store.DefaultFont.Name = FixedFontName(u"나눔고딕");
    TheBook().Flags.BookEdited = true;

    std::vector<int> answers = {QMessageBox::Yes, QMessageBox::Cancel};
    AnswerBox = [&](QMessageBox&) {
        const int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    };
    program->End();
    ASSERT_EQ(Boxes.size(), 2u);
    EXPECT_EQ(Boxes[1], u"このカード綴には Shift-JIS で保存できない文字（사 랑）があります。UTF-8 で保存しますか？");
    EXPECT_FALSE(program->HasEnded()) << "Cancel stops the End";
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Data" / "新規カード.txt"));

    answers = {QMessageBox::Yes, QMessageBox::Yes};
    program->End();
    EXPECT_TRUE(program->HasEnded());
    EXPECT_EQ(Read(Folder() / "Data" / "新規カード.txt"), "\xEF\xBB\xBF\xEC\x82\xAC\xEB\x9E\x91\r\n\r\n");
    EXPECT_EQ(Read(Folder() / "Data" / "新規カード.kdt").substr(58, 15), "NanumGothic    ");
    const std::string settings = Read(Folder() / "Default.ini");
    EXPECT_NE(settings.find("[DefaultFont]\r\nBold=False\r\nItalic=False\r\nName=NanumGothic\r\n"), std::string::npos)
        << settings;
}

// Characters the text box shows as paragraph breaks stay in their lines
// when the pages holding them are edited and saved.
TEST_F(SaveEncodingTest, APageEditedAroundABreakCharacterStaysOneLine)
{
    const auto book = Folder() / "breaks.txt";
    {
        std::ofstream out(book, std::ios::binary);
        out << "a\xE2\x80\xA9" "b\nc\xEF\xB7\x90" "d\n";  // a U+2029 b, c U+FDD0 d
    }
    Start(u"\"" + book.u16string() + u"\"");
    ASSERT_EQ(TheBook().Store.PageText(1), u"a\u2029b");
    Key(program->Left().txtMain, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);  // the cover opens
    for (PageTextBox* box : {program->Left().txtMain.get(), program->Right().txtMain.get()}) {
        box->moveCursor(QTextCursor::Start);
        Key(box, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("x"));
    }
    AnswerBox = [](QMessageBox&) { return static_cast<int>(QMessageBox::Yes); };
    program->End();
    EXPECT_TRUE(program->HasEnded());
    EXPECT_EQ(Read(book), "xa\xE2\x80\xA9" "b\nxc\xEF\xB7\x90" "d\n");
}

}  // namespace
