#include <gtest/gtest.h>

#include <string>

#include "BookCommandsFixture.h"

namespace {

using BytesThroughInsertTest = BookCommandsFixture;

// Bytes that decode to characters whose encoding gives other bytes: NEC and
// IBM duplicates in Shift-JIS, and a byte that is no UTF-8 in a UTF-8 book.
// The untouched lines must come back as they were after any Insert or
// Delete, wherever it moved them.
TEST_F(BytesThroughInsertTest, UntouchedLinesKeepTheirBytesWhereverTheyMove)
{
    const std::string sjis = "\x87\x90\x87\x54\xED\x40";  // ≒ Ⅰ 纊, each with a second encoding
    const std::string utf8 = "caf\xE9";
    const struct {
        const char* what;
        std::string book;
        void (*edit)(Book&);
        std::string saved;
    } cases[] = {
        {"Shift-JIS, insert on page 1", "a\r\n" + sjis + "\r\n",
         [](Book& b) { b.Editor.InsertPage(1); }, "\r\na\r\n" + sjis + "\r\n"},
        {"Shift-JIS, delete page 1", "a\r\n" + sjis + "\r\nb\r\n",
         [](Book& b) { b.Editor.DeletePage(1); }, sjis + "\r\nb\r\n"},
        {"Shift-JIS, the last line moved past the end", sjis + "\r\n" + sjis + "\r\n",
         [](Book& b) { b.Editor.InsertPage(2); }, sjis + "\r\n\r\n" + sjis + "\r\n"},
        {"UTF-8, insert then type", "\xEF\xBB\xBF" "x\nü\n" + utf8 + "\n",
         [](Book& b) {
             b.Editor.InsertPage(2);
             b.Store.PageText(2) = u"new";
         },
         "\xEF\xBB\xBF" "x\nnew\nü\n" + utf8 + "\n"},
        // The same text on two lines, with different bytes: each keeps its own.
        {"twins, delete the first", "a\r\n\x87\x90\r\n\x81\xE0\r\n",
         [](Book& b) { b.Editor.DeletePage(1); }, "\x87\x90\r\n\x81\xE0\r\n"},
        {"twins, delete between", "\x81\xE0\r\na\r\n\x87\x90\r\n",
         [](Book& b) { b.Editor.DeletePage(2); }, "\x81\xE0\r\n\x87\x90\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("b.txt", c.book);
        OpenWithoutDialog("b.txt");
        messages.Answers = {MessageBox::Ok};
        c.edit(book);
        messages.Boxes.clear();
        ASSERT_TRUE(commands.SaveBook(false));
        EXPECT_TRUE(messages.Boxes.empty());
        EXPECT_EQ(folder.Read("b.txt"), c.saved);
    }
}

}  // namespace
