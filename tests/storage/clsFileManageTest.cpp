/*
 * Checks that clsFileManage splits a full file name into path, name and extension, and builds the
 * full name back from them. Each case is written with backslashes, and With rewrites it into the
 * separator under test, so that one table serves both the backslash and the slash instance of the
 * suite. Name and Extension are compared unrewritten, since no expected name or extension holds a
 * separator. The last test builds a file without a separator argument and shows that '/' splits
 * there while a backslash stays part of the name.
 */
#include <gtest/gtest.h>

#include <string>

#include "storage/clsFileManage.h"

namespace {

// Writes "\" in the worked examples as the separator under test.
std::u16string With(char16_t separator, std::u16string text)
{
    // Every backslash is replaced, including one inside a quoted case, so With(u'/',
    // u"C:\\Books\\") gives u"C:/Books/".
    for (char16_t& c : text) {
        if (c == u'\\') {
            c = separator;
        }
    }
    return text;
}

// Every test starts from a file in the folder C:\Program, built with the separator under test.
class FileNameSplit : public ::testing::TestWithParam<char16_t> {
protected:
    std::u16string S(const std::u16string& text) const { return With(GetParam(), text); }
    clsFileManage file{S(u"C:\\Program"), GetParam()};
};

TEST_P(FileNameSplit, WorkedExamples)
{
    // Each case is the string given to SetFileName, then the expected Path, Name, Extension and
    // rebuilt FileName; "words.txt" with no folder shows the path falling back to a lone
    // separator.
    const struct {
        std::u16string set, path, name, extension, fileName;
    } cases[] = {
        {u"C:\\Books\\words.txt", u"C:\\Books\\", u"words", u".txt", u"C:\\Books\\words.txt"},
        {u"\"C:\\My Books\\words.txt\"", u"C:\\My Books\\", u"words", u".txt", u"C:\\My Books\\words.txt"},
        {u"C:\\Books\\my.words.txt", u"C:\\Books\\", u"my.words", u".txt", u"C:\\Books\\my.words.txt"},
        {u"C:\\Books\\toeic.part1.txt", u"C:\\Books\\", u"toeic.part1", u".txt", u"C:\\Books\\toeic.part1.txt"},
        {u"C:\\Books\\TANGO.TXT", u"C:\\Books\\", u"TANGO", u".TXT", u"C:\\Books\\TANGO.TXT"},
        {u"C:\\Books\\deutsch.vocab", u"C:\\Books\\", u"deutsch", u".vocab", u"C:\\Books\\deutsch.vocab"},
        {u"C:\\Books\\Wörter", u"C:\\Books\\", u"Wörter", u"", u"C:\\Books\\Wörter"},
        {u"C:\\Lesson.A\\words.txt", u"C:\\Lesson.A\\", u"words", u".txt", u"C:\\Lesson.A\\words.txt"},
        {u"C:\\Books\\README", u"C:\\Books\\", u"README", u"", u"C:\\Books\\README"},
        {u"words.txt", u"\\", u"words", u".txt", u"\\words.txt"},
        {u"C:\\Books\\", u"C:\\Books\\", u"", u"", u"C:\\Books\\"},
        // quotes are removed only when they surround the whole name
        {u"xC:\\a\"b\\c.txty", u"xC:\\a\"b\\", u"c", u".txty", u"xC:\\a\"b\\c.txty"},
        {u"C:\\Books\\\"quoted\" words.txt", u"C:\\Books\\", u"\"quoted\" words", u".txt",
         u"C:\\Books\\\"quoted\" words.txt"},
        {u"C:\\Books\\say \"hi\"", u"C:\\Books\\", u"say \"hi\"", u"", u"C:\\Books\\say \"hi\""},
        {u"\"", u"\\", u"\"", u"", u"\\\""},
        {u"\"\"", u"\\", u"", u"", u"\\"},
        {u"C:\\Books\\単語．txt", u"C:\\Books\\", u"単語．txt", u"", u"C:\\Books\\単語．txt"},
    };
    // One file object is reused, so each case also checks that nothing is left over from the case
    // before it.
    for (const auto& c : cases) {
        file.SetFileName(S(c.set));
        EXPECT_EQ(file.Path(), S(c.path)) << "set " << std::string(c.set.begin(), c.set.end());
        EXPECT_EQ(file.Name(), c.name);
        EXPECT_EQ(file.Extension(), c.extension);
        EXPECT_EQ(file.FileName(), S(c.fileName));
    }
}

// An empty path becomes a lone separator, and a path that already ends in one is not given a
// second.
TEST_P(FileNameSplit, PathAlwaysEndsWithOneSeparator)
{
    const struct {
        std::u16string set, stored;
    } cases[] = {{u"", u"\\"}, {u"C:\\", u"C:\\"}, {u"C:\\Books", u"C:\\Books\\"}};
    for (const auto& c : cases) {
        file.SetPath(S(c.set));
        EXPECT_EQ(file.Path(), S(c.stored));
    }
}

TEST_P(FileNameSplit, NameSplitsAtTheLastDot)
{
    // The old extension is set first, so the cases with no dot show that SetName clears it rather
    // than keeping ".old".
    file.SetExtension(u".old");
    const struct {
        std::u16string set, name, extension;
    } cases[] = {{u".words", u".words", u""},
                 {u".words.txt", u".words", u".txt"},
                 {u"words.", u"words", u"."},
                 {u"words", u"words", u""},
                 {u"a.b.c", u"a.b", u".c"}};
    for (const auto& c : cases) {
        // The split is at the last dot: a name whose only dot leads it keeps it with no extension,
        // and "words." keeps "." as its extension.
        file.SetName(c.set);
        EXPECT_EQ(file.Name(), c.name);
        EXPECT_EQ(file.Extension(), c.extension);
    }
}

// A new file is Data.ini in the folder it was given; at "C:\\" the separator is not doubled.
TEST_P(FileNameSplit, StartsAsDataIniInTheProgramFolder)
{
    EXPECT_EQ(file.FileName(), S(u"C:\\Program\\Data.ini"));
    clsFileManage atRoot(S(u"C:\\"), GetParam());
    EXPECT_EQ(atRoot.FileName(), S(u"C:\\Data.ini"));
}

INSTANTIATE_TEST_SUITE_P(Separators, FileNameSplit, ::testing::Values(u'\\', u'/'),
                         [](const auto& info) { return info.param == u'/' ? "Slash" : "Backslash"; });

TEST(FileNameSplit, OnlyThePlatformSeparatorSplits)
{
    // Built without a separator argument, where '/' is the one that splits.
    clsFileManage file(u"/opt/cardtsuzuri");
    file.SetFileName(u"/books/a\\b.txt");
    EXPECT_EQ(file.Path(), u"/books/");
    EXPECT_EQ(file.Name(), u"a\\b");
}

}  // namespace
