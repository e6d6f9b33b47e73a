/*
 * Tests StyleRecords, which packs each page's colour and font into fixed 29-byte records of a byte
 * string and reads them back. The layout is one leading record, then a colour record and a font
 * record per page. Page n's colour therefore starts at 29 + 58(n-1) and its font at 58n. Put
 * writes the records of PageCount pages and Get reads them into a PageStore. EncodeName turns a
 * name into 15 code-page bytes, optionally asking a font-family lookup.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/PageStore.h"
#include "platform/AnsiCodec.h"
#include "storage/StyleRecords.h"
#include "fakes/FakeFontFamilies.h"
#include "core/FontRecord.h"
#include "fakes/PageFontEdit.h"
#include <vector>

namespace {

using namespace std::string_literals;

class StyleRecordsTest : public ::testing::Test {
protected:
    // SetDefaults followed by ClearBook leaves the two-page book that the 145-byte file below
    // reflects.
    StyleRecordsTest()
    {
        store.SetDefaults();
        store.ClearBook();
    }

    PageStore store;
    AnsiCodec codec;
};

// A font record for the built-in default font: fifteen encoded name bytes, then 0x1A 0x00 for size
// 26, then zero flags and a zero colour, 29 bytes in all.
const std::string DefaultFontRecord =
    "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E\x1A"s + std::string(13, '\0');

TEST_F(StyleRecordsTest, NewFileOfTwoDefaultPages)
{
    std::string file;
    StyleRecords::Put(file, store, codec);
    // 145 = 29 leading bytes + 2 pages × (29 colour + 29 font).
    ASSERT_EQ(file.size(), 145u);
    // A colour record holds the colour as four little-endian bytes, here 16777215, and is padded
    // with zeros.
    const std::string color = "\xFF\xFF\xFF\x00"s + std::string(25, '\0');
    EXPECT_EQ(file, std::string(29, '\0') + color + DefaultFontRecord + color + DefaultFontRecord);
}

TEST_F(StyleRecordsTest, FontFieldsAtTheirOffsets)
{
    store.PageCount = 2;
    // Size -3 and colour 0x80000012 check sign handling: they come out as FD FF and 12 00 00 80.
    store.SetPageFont(2, FontSpec{FixedFontName(u"Arial"), -3, true, false, true, false, static_cast<int32_t>(0x80000012)});
    store.SetPageColor(2, 0x00123456);
    std::string file;
    StyleRecords::Put(file, store, codec);
    // Page 2's colour record starts at 29 + 58 = 87.
    EXPECT_EQ(file.substr(87, 4), "\x56\x34\x12\x00"s);
    // Page 2's font record starts at 116: 15 padded name bytes, a 16-bit size, four 16-bit flags
    // written FFFF or 0000, then the 32-bit colour.
    EXPECT_EQ(file.substr(116, 29), "Arial          \xFD\xFF\xFF\xFF\x00\x00\xFF\xFF\x00\x00\x12\x00\x00\x80"s);

    PageStore back;
    back.PageCount = 2;
    StyleRecords::Get(file, back, codec);
    EXPECT_EQ(back.PageFont(2), store.PageFont(2));
    EXPECT_EQ(back.PageColor(2), store.PageColor(2));
    // Page 1 is checked too, so a page 2 write that spilled into page 1 would show.
    EXPECT_EQ(back.PageFont(1), store.PageFont(1));
}

TEST_F(StyleRecordsTest, NamesAreCutToFifteenBytesWithoutHalvingACharacter)
{
    // Short names are padded with spaces to 15 bytes and long ones are cut. In the last case eight
    // two-byte characters need 16 bytes, so the eighth is dropped and a space fills byte 15. In
    // the case before, one single byte plus seven pairs fill exactly 15.
    const struct {
        std::u16string name;
        std::string bytes;
    } cases[] = {
        {u"Arial", "Arial          "},
        {u"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO"},
        {u"ＭＳ Ｐゴシック       ", "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E"},
        {u"aあいうえおかき", "a\x82\xA0\x82\xA2\x82\xA4\x82\xA6\x82\xA8\x82\xA9\x82\xAB"},
        {u"あいうえおかきく", "\x82\xA0\x82\xA2\x82\xA4\x82\xA6\x82\xA8\x82\xA9\x82\xAB "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StyleRecords::EncodeName(c.name, codec), c.bytes);
    }
}

// Windows counts any non-zero flag as set: a book made there may hold 1
// (or any other bits) where this program writes 0xFFFF. Each flag is set
// alone so that two flags read from each other's place are seen too.
TEST_F(StyleRecordsTest, AnyNonZeroFlagReadsAsSet)
{
    // Only the low byte, only the high byte, only the top bit, a full low byte, and all bits set.
    const std::string values[] = {"\x01\x00"s, "\x00\x01"s, "\x00\x80"s, "\xFF\x00"s, "\xFF\xFF"s};
    std::string plain;
    StyleRecords::Put(plain, store, codec);
    ASSERT_EQ(plain.size(), 145u);
    for (int flag = 0; flag < 4; ++flag) {
        for (const std::string& value : values) {
            SCOPED_TRACE(testing::Message() << "flag " << flag << " stored as "
                                            << testing::PrintToString(value));
            std::string file = plain;
            // Page 2's font record starts at 116. Its flags begin 17 bytes in, after the 15-byte
            // name and the 2-byte size, two bytes each in the order bold, italic, underline,
            // strikethru.
            file.replace(116 + 17 + 2 * flag, 2, value);
            PageStore back;
            back.PageCount = 2;
            StyleRecords::Get(file, back, codec);
            const FontSpec& font = back.PageFont(2);
            EXPECT_EQ(font.Bold, flag == 0);
            EXPECT_EQ(font.Italic, flag == 1);
            EXPECT_EQ(font.Underline, flag == 2);
            EXPECT_EQ(font.Strikethru, flag == 3);
        }
    }
}

TEST_F(StyleRecordsTest, ALongerFileKeepsItsTail)
{
    // 21 records: the leading one plus two per page for ten pages.
    std::string file(29 * 21, '\x77');  // a 10-page book's file
    store.PageCount = 3;
    // Put overwrites only the three pages' records: it neither shrinks a longer file nor rewrites
    // the leading record.
    StyleRecords::Put(file, store, codec);
    ASSERT_EQ(file.size(), 29u * 21);
    EXPECT_EQ(file.substr(0, 29), std::string(29, '\x77'));
    EXPECT_EQ(file.substr(29, 4), "\xFF\xFF\xFF\x00"s);
    EXPECT_EQ(file.substr(33, 25), std::string(25, '\x77')) << "unused colour bytes are kept";
    // Page 3's font record sits at 58 × 3 = 174; everything from 203 on, 14 records, stays as it
    // was.
    EXPECT_EQ(file.substr(174, 29), DefaultFontRecord);
    EXPECT_EQ(file.substr(203), std::string(29 * 14, '\x77'));
}

TEST_F(StyleRecordsTest, BytesPastTheEndReadAsZero)
{
    store.PageCount = 6;
    std::string file;
    StyleRecords::Put(file, store, codec);
    // Page 5's font record begins at 290, so only its first 10 name bytes survive; page 5's colour
    // record at 261 stays whole.
    file.resize(58 * 5 + 10);  // ends inside page 5's font record
    PageStore back;
    back.PageCount = 6;
    StyleRecords::Get(file, back, codec);
    EXPECT_EQ(back.PageFont(4), store.PageFont(4));
    EXPECT_EQ(back.PageColor(5), 0x00FFFFFF);
    EXPECT_EQ(back.PageFont(5).Name.substr(0, 5), u"ＭＳ Ｐゴ");
    EXPECT_EQ(back.PageFont(5).Name.size(), 15u);
    // The cut-off size reads as zero, and the name keeps 15 characters, with the missing bytes
    // read as zeros.
    EXPECT_EQ(back.PageFont(5).Size, 0);
    EXPECT_EQ(back.PageColor(6), 0);
    // Page 6 lies wholly past the end: every field is zero and the name is fifteen NUL characters.
    EXPECT_EQ(back.PageFont(6), (FontSpec{std::u16string(15, u'\0'), 0, false, false, false, false, 0}));
}

}  // namespace

namespace {

// Names kept in the code page: a name it cannot hold goes by the family's
// Latin name, when there is one the code page holds.
TEST(StoredFontNames, ANameTheCodePageCannotHoldGoesByItsLatinName)
{
    // When the Latin name cannot be held either, or no family is known, each character becomes one
    // question mark, padded to 15 bytes.
    const struct {
        const char* what;
        std::u16string name;
        std::string bytes;
    } cases[] = {
        {"Korean family with a Latin name", FixedFontName(u"나눔고딕"), "NanumGothic    "},
        {"a Latin name the code page cannot hold either", u"사랑체", "???            "},
        {"unknown family", u"한글", "??             "},
        {"Japanese names are kept", u"ＭＳ 明朝", "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9      "},
    };
    AnsiCodec codec;
    FakeFontFamilies families;
    for (const auto& c : cases) {
        EXPECT_EQ(StyleRecords::EncodeName(c.name, codec, &families), c.bytes) << c.what;
    }
    EXPECT_EQ(families.Asked, (std::vector<std::u16string>{u"나눔고딕", u"사랑체", u"한글"}))
        << "blanks of the fixed form dropped, and no lookup for names the code page holds";
}

// A name cut after the lead byte of a character, as a program may have
// written it, and a name holding the second code of a character come back
// byte for byte while the page keeps its font.
TEST(StoredFontNames, ANameComesBackAsItsBytesWhileThePageKeepsItsFont)
{
    // Five zeroed records: the leading one, then colour and font for two pages, so page 1's font
    // sits at RecordLength * 2 and page 2's at RecordLength * 4.
    std::string file(StyleRecords::RecordLength * 5, '\0');
    const std::string cut = "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E" "a\x82";
    const std::string secondCode = "\x85\x40\xED\x40" "           ";
    file.replace(StyleRecords::RecordLength * 2, cut.size(), cut);
    // Byte 15 is the low byte of the size, so both fonts get size 12.
    file[StyleRecords::RecordLength * 2 + 15] = 12;
    file.replace(StyleRecords::RecordLength * 4, secondCode.size(), secondCode);
    file[StyleRecords::RecordLength * 4 + 15] = 12;
    AnsiCodec codec;
    PageStore store;
    store.PageCount = 2;
    StyleRecords::Get(file, store, codec);
    // Putting back what Get read must reproduce the file byte for byte, so names that do not
    // decode cleanly keep their stored bytes.
    std::string saved = file;
    StyleRecords::Put(saved, store, codec);
    EXPECT_EQ(saved, file);

    // Only the edited page's name is re-encoded; page 1 keeps its bytes.
    EditPageFont(store, 2, [&](FontSpec& font) { font.Name = FixedFontName(u"Arial"); });
    StyleRecords::Put(saved, store, codec);
    EXPECT_EQ(saved.substr(StyleRecords::RecordLength * 4, 15), "Arial          ") << "a changed font";
}

}  // namespace
