/*
 * Checks how CommandLine::Parse reads the program's arguments into an action, the book text and
 * the options handed to Qt, and checks the texts printed for help, version and misuse. The cases
 * set the rules. A first argument beginning with "--" is an option, and extra words after --help
 * make it misuse. Every other argument is joined with single blanks into the book text, quotes
 * kept. A lone "--" ends option reading, and leading Qt options with their values are split off
 * before any of this.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CommandLine.h"

namespace {

using Action = CommandLine::Action;

struct LineCase {
    const char* Title;
    std::vector<std::string> Arguments;
    Action What;
    std::string BookText;
};

// "-h" has one dash, so it is a name. "--help" after a name is part of that name. "--" with
// nothing after it opens a new book, like no arguments at all.
const LineCase LineCases[] = {
    {"none: a new book", {}, Action::OpenBook, ""},
    {"one name", {"words.txt"}, Action::OpenBook, "words.txt"},
    {"a name split at its blanks", {"my", "word", "book.txt"}, Action::OpenBook, "my word book.txt"},
    {"a quoted name keeps its quotes", {"\"a b.txt\""}, Action::OpenBook, "\"a b.txt\""},
    {"a name with one dash", {"-h"}, Action::OpenBook, "-h"},
    {"help after a name", {"words", "--help"}, Action::OpenBook, "words --help"},
    {"a dashed name behind ./", {"./--help"}, Action::OpenBook, "./--help"},
    {"a dashed name after --", {"--", "--version"}, Action::OpenBook, "--version"},
    {"a dashed name with blanks after --", {"--", "--a", "b.txt"}, Action::OpenBook, "--a b.txt"},
    {"-- alone: a new book", {"--"}, Action::OpenBook, ""},
    {"--help", {"--help"}, Action::Help, ""},
    {"--version", {"--version"}, Action::Version, ""},
    {"an unknown option", {"--words.txt"}, Action::Misused, ""},
    {"--help with more", {"--help", "me"}, Action::Misused, ""},
    {"a Japanese dashed name", {"--単語帳.txt"}, Action::Misused, ""},
};

TEST(CommandLineTest, ReadsEachLineAsDesigned)
{
    for (const LineCase& c : LineCases) {
        const CommandLine line = CommandLine::Parse(c.Arguments);
        EXPECT_EQ(line.What, c.What) << c.Title;
        EXPECT_EQ(line.BookText, c.BookText) << c.Title;
    }
}

// A session manager restarts the program with Qt's options before the book.
TEST(CommandLineTest, QtsOwnOptionsAreNeverABookName)
{
    struct QtCase {
        const char* Title;
        std::vector<std::string> Arguments;
        std::vector<std::string> QtArguments;
        std::string BookText;
    };
    // Qt options count only at the front and only with their value: "-session" alone, or any
    // option after the book name, stays in the book text.
    const QtCase cases[] = {
        {"a restart without a book", {"-session", "2cab1c64c-e1"}, {"-session", "2cab1c64c-e1"}, ""},
        {"a restart naming the book", {"-session", "id", "--", "/b/-name x.txt"}, {"-session", "id"},
         "/b/-name x.txt"},
        {"display and name", {"-display", ":1", "-name", "k", "w.txt"}, {"-display", ":1", "-name", "k"}, "w.txt"},
        {"options alone and with =", {"-reverse", "-style=fusion", "単語.txt"}, {"-reverse", "-style=fusion"},
         "単語.txt"},
        {"an option after the name is the name's", {"w.txt", "-reverse"}, {}, "w.txt -reverse"},
        {"an option without its value is a name", {"-session"}, {}, "-session"},
        {"a name like an option behind ./", {"./-session", "x"}, {}, "./-session x"},
    };
    for (const QtCase& c : cases) {
        const CommandLine line = CommandLine::Parse(c.Arguments);
        EXPECT_EQ(line.What, CommandLine::Action::OpenBook) << c.Title;
        EXPECT_EQ(line.QtArguments, c.QtArguments) << c.Title;
        EXPECT_EQ(line.BookText, c.BookText) << c.Title;
    }
    // Qt options in front do not hide the program's own --help that follows them.
    EXPECT_EQ(CommandLine::Parse({"-session", "id", "--help"}).What, CommandLine::Action::Help);
}

TEST(CommandLineTest, MisuseNamesTheWaysToOpenSuchABook)
{
    // Misuse with an unknown "--" word must suggest both ways to open a book of that name, behind
    // ./ and after --, with the words joined by a blank.
    const CommandLine line = CommandLine::Parse({"--my", "book.txt"});
    const std::string text = MisuseText(line);
    EXPECT_NE(text.find("./--my book.txt"), std::string::npos) << text;
    EXPECT_NE(text.find("-- --my book.txt"), std::string::npos) << text;
    EXPECT_NE(text.find("--help"), std::string::npos) << text;
}

TEST(CommandLineTest, VersionIsTitleAndNumbers)
{
    EXPECT_EQ(VersionText(), "カード綴 1.1.8\n");
}

TEST(CommandLineTest, UsageNamesTheFilesWhereTheyLive)
{
    // The usage text must name the settings file and the book folder under the folders given, the
    // file types and the keys, with both the Japanese and the English heading.
    const std::string text = UsageText({u"/home/u/.config/cardtsuzuri", u"/home/u/.local/share/cardtsuzuri", false});
    for (const char* part : {"使い方", "Usage", "/home/u/.config/cardtsuzuri/Default.ini",
                             "/home/u/.local/share/cardtsuzuri/Data/", "新規カード.txt",
                             ".kdt", "man cardtsuzuri", "--version", "Ctrl+F", "F3",
                             "Shift+F3", "F5, Shift+F5", "F6, Shift+F6",
                             "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Shift+E",
                             ".tsv", ".csv", ".kvtml"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << " missing in\n" << text;
    }
}

}  // namespace
