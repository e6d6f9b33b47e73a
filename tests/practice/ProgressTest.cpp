/*
 * Checks the text form of Progress and its due-day lookup. Set stores one record per side and key,
 * Write turns them into a header line plus one line per record, and Read accepts only exactly that
 * form, giving an empty optional for anything else. NextDueAfter picks the earliest due day after
 * a given day for one side. The damaged inputs run as one parameterised test, one case per entry.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "practice/Progress.h"

namespace {

TEST(ProgressText, WritesAndReadsBackBothSides)
{
    Progress progress;
    // Keys are written as 16 lowercase hex digits with leading zeros kept, followed by box and day
    // in decimal.
    progress.Set(PracticeSide::HideRight, 0x0123456789abcdefull, {3, 20480});
    progress.Set(PracticeSide::HideRight, 0xffffffffffffffffull, {8, 20544});
    progress.Set(PracticeSide::HideLeft, 0x0123456789abcdefull, {1, 20479});
    const std::string text = progress.Write();
    EXPECT_EQ(text,
              "cardtsuzuri practice 1\n"
              "R 0123456789abcdef 3 20480\n"
              "R ffffffffffffffff 8 20544\n"
              "L 0123456789abcdef 1 20479\n");
    const std::optional<Progress> read = Progress::Read(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Write(), text);
    // Find gives nullptr where this side has no record for the key, even though the other side has
    // one for ffffffffffffffff.
    EXPECT_EQ(*read->Find(PracticeSide::HideLeft, 0x0123456789abcdefull), (LeafRecord{1, 20479}));
    EXPECT_EQ(read->Find(PracticeSide::HideLeft, 0xffffffffffffffffull), nullptr);
}

TEST(ProgressText, AnEmptyProgressIsItsHeaderAlone)
{
    // A header with its newline and no records reads as an empty Progress, not as a failure.
    const std::optional<Progress> read = Progress::Read("cardtsuzuri practice 1\n");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Size(), 0u);
}

struct Damaged {
    const char* name;
    const char* text;
};

// Each entry must make Read fail: a wrong or cut header, a cut last line, CRLF endings, a box
// outside 1 to 8, an unknown side letter, a key that is not 16 hex digits, a day below zero or too
// large, an extra field, a blank line, or bytes that are not text.
const Damaged DamagedFiles[] = {
    {"Empty", ""},
    {"OtherHeader", "cardtsuzuri practice 2\n"},
    {"HeaderCut", "cardtsuzuri practi"},
    {"LastLineCut", "cardtsuzuri practice 1\nR 0123456789abcdef 3 204"},
    {"CrLf", "cardtsuzuri practice 1\r\nR 0123456789abcdef 3 20480\r\n"},
    {"BoxZero", "cardtsuzuri practice 1\nR 0123456789abcdef 0 20480\n"},
    {"BoxNine", "cardtsuzuri practice 1\nR 0123456789abcdef 9 20480\n"},
    {"SideX", "cardtsuzuri practice 1\nX 0123456789abcdef 3 20480\n"},
    {"ShortKey", "cardtsuzuri practice 1\nR 0123456789abcde 3 20480\n"},
    {"KeyNotHex", "cardtsuzuri practice 1\nR 0123456789abcdeg 3 20480\n"},
    {"NegativeDay", "cardtsuzuri practice 1\nR 0123456789abcdef 3 -1\n"},
    {"DayTooFar", "cardtsuzuri practice 1\nR 0123456789abcdef 3 99999999999\n"},
    {"ExtraField", "cardtsuzuri practice 1\nR 0123456789abcdef 3 20480 1\n"},
    {"BlankLine", "cardtsuzuri practice 1\n\n"},
    {"Binary", "cardtsuzuri practice 1\n\xff\x81\x40\n"},
};

// Makes gtest print the entry's name instead of its raw text when a case fails.
void PrintTo(const Damaged& file, std::ostream* out) { *out << file.name; }

class DamagedProgress : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedProgress, IsNoProgress)
{
    EXPECT_FALSE(Progress::Read(GetParam().text).has_value());
}

// Names each generated case after its entry, so the names must stay unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Files, DamagedProgress, ::testing::ValuesIn(DamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressNextDue, IsTheEarliestDayAfterTodayOfTheSide)
{
    Progress progress;
    progress.Set(PracticeSide::HideRight, 1, {1, 100});
    progress.Set(PracticeSide::HideRight, 2, {4, 108});
    progress.Set(PracticeSide::HideRight, 3, {2, 102});
    progress.Set(PracticeSide::HideLeft, 4, {2, 101});
    // The HideRight days are 100, 108 and 102; 100 is not after today, so 102 is the earliest.
    // Leaf 4's day 101 counts only for HideLeft. After 108 no HideRight day remains, so the answer
    // is nullopt.
    EXPECT_EQ(progress.NextDueAfter(PracticeSide::HideRight, 100), 102);
    EXPECT_EQ(progress.NextDueAfter(PracticeSide::HideLeft, 100), 101);
    EXPECT_EQ(progress.NextDueAfter(PracticeSide::HideRight, 108), std::nullopt);
}

}  // namespace
