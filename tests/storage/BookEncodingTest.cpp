/*
 * Checks how BookSource picks the encoding, byte-order mark and line end from a book file's bytes,
 * and that SaveBook writes the book back in that same format. The reading tests call
 * BookSource::Read directly; the saving tests open and save through BookCommandsFixture in a
 * temporary folder. UnholdableTest covers a code-page book that gains characters the code page
 * cannot hold: the save asks once whether to switch to UTF-8, and Yes, No and Cancel each lead
 * somewhere else. SaveText::Question builds that question.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BookCommandsFixture.h"
#include "storage/BookSource.h"
#include "storage/SaveText.h"

namespace {

using Encoding = BookFormat::TextEncoding;
using LineEnd = BookFormat::LineEnd;
using Lines = std::vector<std::u16string>;

// "日本" in each encoding.
const std::string NihonSjis = "\x93\xFA\x96\x7B";
const std::string NihonUtf8 = "\xE6\x97\xA5\xE6\x9C\xAC";

// Per these rows, a mark decides the encoding outright, and pure ASCII counts as UTF-8 only when
// its lines end in LF. A file with no line end, even an empty one, reports CR LF. Broken bytes
// after a UTF-8 mark, and an odd last UTF-16 byte, each become U+FFFD.
TEST(BookSource, ReadsInTheFirstEncodingThatFits)
{
    const struct {
        const char* what;
        std::string bytes;
        Encoding encoding;
        bool mark;
        LineEnd ending;
        Lines lines;
    } cases[] = {
        {"code page, CR LF", NihonSjis + "\r\nb\r\n", Encoding::CodePage, false, LineEnd::CrLf, {u"日本", u"b"}},
        {"pure ASCII with LF came from a Linux tool", "a\nb\n", Encoding::Utf8, false, LineEnd::Lf, {u"a", u"b"}},
        {"pure ASCII with CR LF is the code page", "a\r\nb\r\n", Encoding::CodePage, false, LineEnd::CrLf,
         {u"a", u"b"}},
        {"pure ASCII without a line end is the code page", "a", Encoding::CodePage, false, LineEnd::CrLf, {u"a"}},
        {"empty file", "", Encoding::CodePage, false, LineEnd::CrLf, {}},
        {"UTF-8 without mark, LF", NihonUtf8 + "\ncafé\n", Encoding::Utf8, false, LineEnd::Lf, {u"日本", u"café"}},
        {"UTF-8 with mark", "\xEF\xBB\xBF" "a\r\n" + NihonUtf8, Encoding::Utf8, true, LineEnd::CrLf,
         {u"a", u"日本"}},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", Encoding::Utf8, true, LineEnd::CrLf, {}},
        {"UTF-8 mark before broken bytes", "\xEF\xBB\xBF" "a\xFF\n", Encoding::Utf8, true, LineEnd::Lf,
         {u"a\uFFFD"}},
        {"UTF-16 LE", std::string("\xFF\xFE" "a\0\r\0\n\0\xE5\x65", 10), Encoding::Utf16LE, true,
         LineEnd::CrLf, {u"a", u"日"}},
        {"UTF-16 BE, odd last byte", std::string("\xFE\xFF\0a\0\n\x65", 7), Encoding::Utf16BE, true,
         LineEnd::Lf, {u"a", u"\uFFFD"}},
        {"overlong UTF-8 is not UTF-8", "\xC0\xAF\xE3\x81\x82", Encoding::CodePage, false, LineEnd::CrLf,
         {u"ﾀｯ縺\uF782"}},
        {"Shift-JIS that happens to hold a UTF-8 look-alike stays the code page", "\x82\xA0\x82\xA2",
         Encoding::CodePage, false, LineEnd::CrLf, {u"あい"}},
        {"CR alone ends a line", "a\rb", Encoding::CodePage, false, LineEnd::Cr, {u"a", u"b"}},
    };
    // Every check carries the row's description and uses EXPECT, so one failing row does not hide
    // the others.
    for (const auto& c : cases) {
        const BookSource source = BookSource::Read(c.bytes);
        EXPECT_EQ(source.Format.Encoding, c.encoding) << c.what;
        EXPECT_EQ(source.Format.Mark, c.mark) << c.what;
        EXPECT_EQ(source.Format.Ending, c.ending) << c.what;
        Lines lines;
        // Collects Line(i) into a vector so the whole split compares at once, including rows that
        // expect no lines at all.
        for (size_t i = 0; i < source.LineCount(); ++i) lines.emplace_back(source.Line(i));
        EXPECT_EQ(lines, c.lines) << c.what;
    }
}

using BookEncodingTest = BookCommandsFixture;

// Opened, one page maybe changed, saved: the file as it should then be.
// Half-width katakana in Shift-JIS pair up into valid UTF-8 in short books;
// words of accented Latin, other scripts and emoji are UTF-8 all the same.
TEST(BookSource, ReadsBytesValidInBothEncodingsTheLikelierWay)
{
    // Only the encoding and the first line are checked. The "kana beside an English line" row
    // shows that an ASCII line does not tip the choice to UTF-8.
    const struct {
        const char* what;
        std::string bytes;
        Encoding encoding;
        std::u16string firstLine;
    } cases[] = {
        {"neko", "\xC8\xBA\r\n", Encoding::CodePage, u"ﾈｺ"},
        {"tesu", "\xC3\xBD\r\n", Encoding::CodePage, u"ﾃｽ"},
        {"rajio", "\xD7\xBC\xDE\xB5\r\n", Encoding::CodePage, u"ﾗｼﾞｵ"},
        {"tei", "\xC3\xB2\r\n", Encoding::CodePage, u"ﾃｲ"},
        {"toko", "\xC4\xBA", Encoding::CodePage, u"ﾄｺ"},
        {"houhou, doubled kana that read as Greek", "\xCE\xB3\xCE\xB3\r\n", Encoding::CodePage, u"ﾎｳﾎｳ"},
        {"yuuyuu, doubled kana that read as Armenian", "\xD5\xB3\xD5\xB3\r\n", Encoding::CodePage, u"ﾕｳﾕｳ"},
        {"kana beside an English line", "\xC8\xBA\r\ncat\r\n", Encoding::CodePage, u"ﾈｺ"},
        {"cafe", "caf\xC3\xA9\n", Encoding::Utf8, u"café"},
        {"Woerter", "W\xC3\xB6rter\n", Encoding::Utf8, u"Wörter"},
        {"manana", "ma\xC3\xB1" "ana\n", Encoding::Utf8, u"mañana"},
        {"privet", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\n", Encoding::Utf8, u"Привет"},
        {"da, Cyrillic valid as Shift-JIS too", "\xD0\xB4\xD0\xB0\n", Encoding::Utf8, u"да"},
        {"na, Greek valid as Shift-JIS too", "\xCE\xBD\xCE\xB1\n", Encoding::Utf8, u"να"},
        {"Greek letters one a line", "\xCE\xB1\n\xCE\xB2\n", Encoding::Utf8, u"α"},
        {"hangugeo", "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4\n", Encoding::Utf8, u"한국어"},
        {"emoji", "\xF0\x9F\x98\x80\n", Encoding::Utf8, u"😀"},
    };
    for (const auto& c : cases) {
        const BookSource source = BookSource::Read(c.bytes);
        EXPECT_EQ(source.Format.Encoding, c.encoding) << c.what;
        // Guards Line(0) against a source that has no lines.
        ASSERT_GE(source.LineCount(), 1u) << c.what;
        EXPECT_EQ(source.Line(0), c.firstLine) << c.what;
    }
}

// Per these rows, an unchanged book is rewritten byte for byte, mark and endings included. A typed
// page uses the book's encoding and line end. A pure-ASCII LF list becomes UTF-8 when it gains a
// kanji, while an ASCII book with CR LF stays in the code page. A file lacking a final line end
// gets CR LF added.
TEST_F(BookEncodingTest, SavesAsItWasRead)
{
    // The typed row below shows such bytes read as U+F7xx characters, which the save turns back
    // into the same bytes.
    const std::string sjisBroken = "\x85\x40" "x\x82\r\n" "\xED\x40\r\n" "\x81";
    const struct {
        const char* what;
        std::string bytes;
        int page;  // 0: nothing changed
        std::u16string text;
        std::string saved;
    } cases[] = {
        {"UTF-8 with mark, unchanged", "\xEF\xBB\xBF" + NihonUtf8 + "\r\nb\r\n", 0, u"",
         "\xEF\xBB\xBF" + NihonUtf8 + "\r\nb\r\n"},
        {"UTF-8 with mark, page 2 typed", "\xEF\xBB\xBF" "a\r\nb\r\n", 2, u"日本",
         "\xEF\xBB\xBF" "a\r\n" + NihonUtf8 + "\r\n"},
        {"UTF-8 with LF", NihonUtf8 + "\nb\nc", 3, u"ç", NihonUtf8 + "\nb\n\xC3\xA7\n"},
        {"code page with LF", NihonSjis + "\nb\n", 2, u"犬", NihonSjis + "\n\x8C\xA2\n"},
        {"a Linux word list gains a kanji", "cat\ndog\nto give up\n", 2, u"犬",
         "cat\n\xE7\x8A\xAC\nto give up\n"},
        {"a Linux word list gains an accent", "cat\ndog\n", 1, u"é", "\xC3\xA9\ndog\n"},
        {"an ASCII book with CR LF gains a kanji", "cat\r\ndog\r\n", 2, u"犬", "cat\r\n\x8C\xA2\r\n"},
        {"CR lines", "a\rb\r", 0, u"", "a\rb\r"},
        {"UTF-16 LE", std::string("\xFF\xFE" "a\0\r\0\n\0", 8), 2, u"é",
         std::string("\xFF\xFE" "a\0\r\0\n\0\xE9\0\r\0\n\0", 14)},
        {"bytes no character holds, and a second code of a character", sjisBroken, 0, u"",
         sjisBroken + "\r\n"},
        {"bytes no character holds, on a page typed into", "\x85\x40" "x\x82\r\nb\r\n", 1,
         u"\uF785@x\uF782y", "\x85\x40" "x\x82y\r\nb\r\n"},
        {"UTF-8 mark before broken bytes, unchanged", "\xEF\xBB\xBF" "a\xFF\nb\n", 0, u"",
         "\xEF\xBB\xBF" "a\xFF\nb\n"},
        {"a file without a line end gets CR LF", NihonUtf8, 0, u"", NihonUtf8 + "\r\n\r\n"},
        {"UTF-16 LE without a mark, unchanged", std::string("a\0\n\0\xE5\x65\n\0", 8), 0, u"",
         std::string("a\0\n\0\xE5\x65\n\0", 8)},
        {"UTF-16 BE without a mark, page 2 typed", std::string("\0a\0\r\0\n\0b\0\r\0\n", 12), 2, u"é",
         std::string("\0a\0\r\0\n\0\xE9\0\r\0\n", 12)},
        {"UTF-16 LE of odd length, unchanged", std::string("a\0\r\0\n\0b\0x", 9), 0, u"",
         std::string("a\0\r\0\n\0b\0x\r\0\n\0", 13)},
    };
    for (const auto& c : cases) {
        // OpenWithoutDialog clears the book before each read, so every row starts from its own
        // file.
        folder.Write("book.txt", c.bytes);
        OpenWithoutDialog("book.txt");
        // Page numbers start at 1.
        if (c.page != 0) book.Store.PageText(c.page) = c.text;
        ASSERT_TRUE(commands.SaveBook(false)) << c.what;
        EXPECT_EQ(folder.Read("book.txt"), c.saved) << c.what;
        // No row may trigger the UTF-8 question, because every character typed into a code-page
        // row is one the code page holds.
        EXPECT_TRUE(messages.Boxes.empty()) << c.what;
    }
}

// The old book is UTF-8 with a mark and LF, and No answers the box that New shows. The new book
// must not inherit that format: it is written as the code page with CR LF.
TEST_F(BookEncodingTest, ANewBookIsTheCodePageWithCrLf)
{
    folder.Write("old.txt", "\xEF\xBB\xBF" "a\nb\n");
    OpenWithoutDialog("old.txt");
    messages.Answers = {MessageBox::No};
    commands.NewBook();
    MakePages(2);
    book.Store.PageText(1) = u"日本";
    bookFile.SetFileName(folder.File("new.txt"));
    ASSERT_TRUE(commands.SaveBook(false));
    EXPECT_EQ(folder.Read("new.txt"), NihonSjis + "\r\np2\r\n");
}

// A code page book holding "é" and "😀" on page 2, with the question answered.
class UnholdableTest : public BookCommandsFixture {
protected:
    // Opens a code-page book whose third line holds bytes no character holds, types into page 2,
    // and answers the single box expected with the given answer. The box lists é once, although
    // the page holds it twice.
    void OpenAndType(int answer)
    {
        folder.Write("book.txt", NihonSjis + "\r\nb\r\n" "\x85\x40\r\n");
        OpenWithoutDialog("book.txt");
        book.Store.PageText(2) = u"café 😀 é";
        book.Flags.BookEdited = true;
        messages.Answers = {answer};
        saved = commands.SaveBook(false);
        ASSERT_EQ(messages.Boxes.size(), 1u);
        EXPECT_EQ(messages.Boxes[0].Text,
                  u"このカード綴には Shift-JIS で保存できない文字（é 😀）があります。UTF-8 で保存しますか？");
        // The button set and the icon are combined by addition.
        EXPECT_EQ(messages.Boxes[0].Style, MessageBox::YesNoCancel + MessageBox::Question);
        messages.Boxes.clear();
    }

    bool saved = false;
};

TEST_F(UnholdableTest, YesSavesUtf8WithAMarkFromThenOn)
{
    // Yes adds a mark, writes page 3's unheld bytes in their UTF-8 form and clears the flags. A
    // later save that adds ß asks nothing, because the book is now UTF-8.
    OpenAndType(MessageBox::Yes);
    EXPECT_TRUE(saved);
    EXPECT_EQ(folder.Read("book.txt"),
              "\xEF\xBB\xBF" + NihonUtf8 + "\r\ncaf\xC3\xA9 \xF0\x9F\x98\x80 \xC3\xA9\r\n\xEF\x9E\x85@\r\n");
    EXPECT_FALSE(book.Flags.Any());
    book.Store.PageText(1) = u"ß";
    ASSERT_TRUE(commands.SaveBook(false));
    EXPECT_TRUE(messages.Boxes.empty()) << "asked a second time";
    // Seven bytes: the mark (3), ß in UTF-8 (2) and CR LF (2).
    EXPECT_EQ(folder.Read("book.txt").substr(0, 7), "\xEF\xBB\xBF\xC3\x9F\r\n");
}

TEST_F(UnholdableTest, NoSavesQuestionMarksAndThePagesShowThem)
{
    // No turns each character the code page cannot hold into '?' in the file, in the store and in
    // the right view showing page 2, while page 1 and page 3's bytes stay as they were read.
    OpenAndType(MessageBox::No);
    EXPECT_TRUE(saved);
    EXPECT_EQ(folder.Read("book.txt"), NihonSjis + "\r\ncaf? ? ?\r\n\x85\x40\r\n");
    EXPECT_EQ(book.Store.PageText(2), u"caf? ? ?");
    EXPECT_EQ(right.Text, u"caf? ? ?") << "the page on screen";
    EXPECT_EQ(book.Store.PageText(1), u"日本");
}

TEST_F(UnholdableTest, CancelWritesNothingAndKeepsTheFlags)
{
    const std::string before = NihonSjis + "\r\nb\r\n" "\x85\x40\r\n";
    // Cancel makes SaveBook return false, writes neither the text nor a .kdt file, and leaves the
    // typed page and BookEdited untouched.
    OpenAndType(MessageBox::Cancel);
    EXPECT_FALSE(saved);
    EXPECT_EQ(folder.Read("book.txt"), before);
    EXPECT_FALSE(folder.Exists("book.kdt"));
    EXPECT_TRUE(book.Flags.BookEdited);
    EXPECT_EQ(book.Store.PageText(2), u"café 😀 é");
}

// Open and New ask to save first; a Cancel of the question stops them too.
TEST_F(UnholdableTest, CancelStopsTheCommandThatAskedForTheSave)
{
    // Yes answers the save-first question and Cancel answers the UTF-8 question, so each command
    // records two boxes and must then stop.
    folder.Write("book.txt", "a\r\nb\r\n");
    folder.Write("other.txt", "x\r\ny\r\n");
    OpenWithoutDialog("book.txt");
    book.Store.PageText(2) = u"é";
    book.Flags.BookEdited = true;

    dialog.ChosenFileName = folder.File("other.txt");
    messages.Answers = {MessageBox::Yes, MessageBox::Cancel};
    commands.OpenBook();
    ASSERT_EQ(messages.Boxes.size(), 2u);
    EXPECT_EQ(book.Store.PageText(2), u"é") << "Open went on";

    // A chosen name is set, and the checks below require that no saved-as.txt appears and that
    // book.txt keeps its bytes.
    dialog.ChosenFileName = folder.File("saved-as.txt");
    messages.Answers = {MessageBox::Yes, MessageBox::Cancel};
    commands.NewBook();
    ASSERT_EQ(messages.Boxes.size(), 4u);
    EXPECT_EQ(book.Store.PageText(2), u"é") << "New went on";
    EXPECT_FALSE(folder.Exists("saved-as.txt"));
    EXPECT_EQ(folder.Read("book.txt"), "a\r\nb\r\n");
    EXPECT_TRUE(book.Flags.BookEdited);
}

// Distinct characters are listed in the order they are first seen: é appears once though it
// repeats, the emoji counts as one character though it takes two UTF-16 units, and the sixth
// distinct character, ñ, is left out after five.
TEST(SaveTextQuestion, NamesTheFirstFewDifferentCharacters)
{
    EXPECT_EQ(SaveText::Question(u"éé😀한ß们ñ"),
              u"このカード綴には Shift-JIS で保存できない文字（é 😀 한 ß 们）があります。UTF-8 で保存しますか？");
}

}  // namespace
