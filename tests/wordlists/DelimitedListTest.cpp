/*
 * Table-driven tests for DelimitedList::Read, which splits delimited text into word/meaning leaves
 * plus numbered odd rows, and for ListKinds::Recognise, which picks a list kind from a file name
 * and its leading bytes. Each case row holds its input and the exact result expected, and one
 * parameterised test per table compares them. The named instantiations turn each case's name into
 * the test name. The PrintTo overloads print only that name, so a failure never dumps the UTF-16
 * text.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "wordlists/DelimitedList.h"
#include "wordlists/ListKind.h"

namespace {

using Reason = OddRow::Reason;

// Odd rows carry 1-based physical line numbers that still count blank lines, header lines and
// lines inside quoted breaks, as the cases below show.
struct Case {
    const char* name;
    ListKind kind;
    std::u16string text;
    std::vector<ListLeaf> leaves;
    std::vector<OddRow> odd;
};

// Found by argument-dependent lookup in this anonymous namespace; gtest calls it in place of a
// byte dump of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class DelimitedListRead : public ::testing::TestWithParam<Case> {};

TEST_P(DelimitedListRead, GivesLeavesAndOddRows)
{
    const Case& c = GetParam();
    const ListContent content = DelimitedList::Read(c.text, c.kind);
    EXPECT_EQ(content.Leaves, c.leaves);
    EXPECT_EQ(content.Odd, c.odd);
}

const Case Cases[] = {
    {"TabsTwoColumns", ListKind::Tsv, u"cat\tネコ\ndog\t犬\n", {{u"cat", u"ネコ"}, {u"dog", u"犬"}}, {}},
    {"FurtherColumnsJoined", ListKind::Tsv, u"go\t行く\tいく\t\t\r\n",
     {{u"go", u"行く / いく"}}, {}},
    {"EmptyMeaningIsTwoColumns", ListKind::Tsv, u"word\t\n", {{u"word", u""}}, {}},
    {"LoneColumnsKeptAndNamed", ListKind::Tsv, u"a\t1\nb\t2\nalone\nc\t3\n\nd\n",
     {{u"a", u"1"}, {u"b", u"2"}, {u"alone", u""}, {u"c", u"3"}, {u"d", u""}},
     {{3, Reason::OneColumn}, {6, Reason::OneColumn}}},
    {"CsvQuotesCommasAndBreaks", ListKind::Csv,
     u"\"a, b\",\"say \"\"hi\"\"\"\r\n\"two\r\nlines\",x\r\nlast,y",
     {{u"a, b", u"say \"hi\""}, {u"two lines", u"x"}, {u"last", u"y"}}, {}},
    {"LinesAfterABreakCountOn", ListKind::Csv, u"\"one\ntwo\",x\nalone\n",
     {{u"one two", u"x"}, {u"alone", u""}}, {{3, Reason::OneColumn}}},
    {"TsvFieldInQuotes", ListKind::Tsv, u"\"tab\there\"\t\"#not a header\"\n",
     {{u"tab\there", u"#not a header"}}, {}},
    {"TextAfterAClosingQuoteKept", ListKind::Csv, u"\"quoted\" word,x\n", {{u"quoted word", u"x"}}, {}},
    {"BrokenQuoteKeepsItsLineAndTheRest", ListKind::Csv, u"a,1\n\"broken,2\nb,3\n",
     {{u"a", u"1"}, {u"\"broken,2", u""}, {u"b", u"3"}}, {{2, Reason::OpenQuote}}},
    {"HeaderNamesSeparatorAndDropsColumns", ListKind::Tsv,
     u"#separator:comma\n#html:false\n#tags column:3\nword,meaning,tag1 tag2\n",
     {{u"word", u"meaning"}}, {}},
    {"HeaderWithCrLf", ListKind::Csv, u"#html:true\r\n#separator:tab\r\nx,y\tz\r\nalone\r\n",
     {{u"x,y", u"z"}, {u"alone", u""}}, {{4, Reason::OneColumn}}},
    {"CsvOfSemicolons", ListKind::Csv, u"Haus;house\nBaum;tree\n", {{u"Haus", u"house"}, {u"Baum", u"tree"}}, {}},
    {"CsvOfTabs", ListKind::Csv, u"Haus\thouse, home\n", {{u"Haus", u"house, home"}}, {}},
    {"NoRows", ListKind::Tsv, u"\n\r\n", {}, {}},
};

// Case names must stay letters and digits only, since they become gtest test names.
INSTANTIATE_TEST_SUITE_P(Lists, DelimitedListRead, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

struct KindCase {
    const char* name;
    std::u16string fileName;
    std::string bytes;
    ListKind kind;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class ListKindOf : public ::testing::TestWithParam<KindCase> {};

TEST_P(ListKindOf, IsRecognised)
{
    EXPECT_EQ(ListKinds::Recognise(GetParam().fileName, GetParam().bytes), GetParam().kind);
}

// Extensions match regardless of case. A .txt file counts as Tsv only when it opens with a header
// line, even after a UTF-8 mark or in UTF-16. "#1: first" is not a header, so it gives None.
const KindCase KindCases[] = {
    {"Tsv", u"/a/words.tsv", "cat\tネコ", ListKind::Tsv},
    {"CsvInCapitals", u"/a/WORDS.CSV", "", ListKind::Csv},
    {"Kvtml", u"/a/w.kvtml", "<?xml", ListKind::Kvtml},
    {"NotesInPlainText", u"/a/notes.txt", "#separator:tab\n#html:true\na\tb\n", ListKind::Tsv},
    {"HeaderAfterUtf8Mark", u"/a/notes.txt", "\xEF\xBB\xBF#html:false\r\n", ListKind::Tsv},
    {"HeaderInUtf16", u"/a/notes.txt", std::string("\xFF\xFE#\0c\0o\0l\0u\0m\0n\0s\0:\0", 20), ListKind::Tsv},
    {"Book", u"/a/book.txt", "りんご\r\napple\r\n", ListKind::None},
    {"BookOfHashes", u"/a/book.txt", "#1: first\n", ListKind::None},
    {"NameAloneIsNoExtension", u"/a/tsv", "", ListKind::None},
};

INSTANTIATE_TEST_SUITE_P(Files, ListKindOf, ::testing::ValuesIn(KindCases),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

}  // namespace
