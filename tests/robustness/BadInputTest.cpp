// Damaged and hostile files through the real open path and the settings
// reader: each gives its message (or none), the program goes on, and
// opening writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <sys/stat.h>

#include "RobustFixture.h"
#include "platform/AnsiCodec.h"

namespace {

namespace fs = std::filesystem;

std::string RandomBytes(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    return bytes;
}

std::string Lines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += "w\r\n";
    return text;
}

// Every file of the folder with its bytes, to see that nothing was written.
std::map<std::string, std::string> Snapshot(const TempFolder& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        const std::string name = fs::relative(entry.path(), folder.Path()).string();
        files[name] = entry.is_regular_file() ? folder.Read(name) : "<" + std::to_string(static_cast<int>(entry.status().type())) + ">";
    }
    return files;
}

struct BadBook {
    const char* what;
    std::string text;   // the book file's bytes
    std::string styles; // the style file's bytes, none when empty
    std::string message;
    int pageCount;      // after the open; 0 when not checked
};

void PrintTo(const BadBook& bad, std::ostream* out) { *out << bad.what; }

// A 4-page book with its styles, the styles cut inside page 3's font record.
BadBook CutStyles()
{
    std::string styles;
    for (int record = 0; record < 9; ++record) {
        std::string r(29, '\0');
        r[0] = static_cast<char>(record);
        if (record % 2 == 0 && record > 0) {
            r.replace(0, 15, "Arial          ");
            r[15] = 20;  // size 20
        }
        styles += r;
    }
    return {"a style file cut inside a record", "a\r\nb\r\nc\r\nd\r\n", styles.substr(0, 29 * 6 + 15), "", 4};
}

using BadFileTest = RobustFixture;

class BadInputTest : public RobustFixture, public ::testing::WithParamInterface<BadBook> {};

TEST_P(BadInputTest, OpensOrFailsWithItsMessageAndWritesNothing)
{
    const BadBook& bad = GetParam();
    folder.Write("book.txt", bad.text);
    if (!bad.styles.empty()) folder.Write("book.kdt", bad.styles);
    const auto before = Snapshot(folder);
    const size_t descriptors = OpenDescriptors();

    OpenWithoutDialog("book.txt");

    EXPECT_EQ(Messages(), bad.message);
    EXPECT_EQ(Snapshot(folder), before);
    EXPECT_EQ(OpenDescriptors(), descriptors);
    if (bad.pageCount) {
        EXPECT_EQ(book.Store.PageCount, bad.pageCount);
    }
    EXPECT_GE(book.Store.PageCount, 2);
    EXPECT_FALSE(book.Flags.Any());
    if (bad.message.empty()) {
        EXPECT_EQ(bookFile.FileName(), folder.File("book.txt"));
        EXPECT_EQ(left.Text, book.Store.PageText(1));
        EXPECT_GE(left.FontSize, 1) << "a page shows a font it cannot show";
        EXPECT_GE(right.FontSize, 1);
    } else {
        // A failed open must not leave the name of the file it could not
        // read, or the next save would overwrite that file.
        EXPECT_NE(bookFile.FileName(), folder.File("book.txt"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Books, BadInputTest,
    ::testing::Values(
        BadBook{"an empty file", "", "", "", 2},
        BadBook{"a binary file", RandomBytes(64 * 1024, 7), "", "", 0},
        BadBook{"a file of 32767 lines", Lines(32767), "", "File_Open Error-9", 2},
        BadBook{"a single line of 10 MB", std::string(10 * 1024 * 1024, 'x'), "", "", 2},
        BadBook{"invalid code page sequences",
                "\x81\r\n\x82\r\x80\xa0\xfd\xfe\xff\r\n\x81\x7f\xef\x40\r\n\x82", "", "", 5},
        CutStyles(),
        BadBook{"a style file of random bytes", "a\r\nb\r\nc\r\n", RandomBytes(29 * 7, 11), "", 3},
        BadBook{"a style file of random bytes longer than the book", "a\r\nb\r\n", RandomBytes(5000, 13), "", 2}),
    [](const ::testing::TestParamInfo<BadBook>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

// Each byte that starts no character stands alone, as a character that
// keeps it, and takes neither the line end nor the next character with it.
TEST_F(BadFileTest, BrokenCodePageBytesReadAsCharactersThatKeepThem)
{
    folder.Write("book.txt", "\x82\xa0\x81\r\n\x85\x82\xa2\r\n");
    OpenWithoutDialog("book.txt");
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(book.Store.PageText(1), u"あ\uF781");
    EXPECT_EQ(book.Store.PageText(2), u"\uF785い");
}

TEST_F(BadFileTest, ACutStyleFileKeepsTheRecordsItHolds)
{
    const BadBook cut = CutStyles();
    folder.Write("book.txt", cut.text);
    folder.Write("book.kdt", cut.styles);
    OpenWithoutDialog("book.txt");
    EXPECT_EQ(book.Store.PageFont(1).Size, 20);
    EXPECT_EQ(book.Store.PageColor(2), 3);
    // Page 3's size lies past the cut and page 4 has no records: neither can
    // be shown in its own look, so both take the default one.
    EXPECT_EQ(book.Store.PageFont(3), book.Store.DefaultFont);
    EXPECT_EQ(book.Store.PageColor(3), book.Store.DefaultColor);
    EXPECT_EQ(book.Store.PageFont(4), book.Store.DefaultFont);
    EXPECT_EQ(book.Store.PageColor(4), book.Store.DefaultColor);
}

// A pipe in the style file's place: the book opens with its message, and
// nothing blocks.
TEST_F(BadFileTest, APipeForAStyleFileIsRefused)
{
    folder.Write("piped.txt", "a\r\nb\r\n");
    ASSERT_EQ(::mkfifo((folder.Path() / "piped.kdt").c_str(), 0600), 0);
    messages.Boxes.clear();
    OpenWithoutDialog("piped.txt");
    EXPECT_EQ(Messages(), "BinaryOpen Error-75");
    EXPECT_EQ(book.Store.PageText(2), u"b");
    EXPECT_EQ(right.Text, u"b");
}

TEST_F(BadFileTest, SavingOverWhatIsNoFileIsRefused)
{
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe.txt").c_str(), 0600), 0);
    bookFile.SetFileName(folder.File("pipe.txt"));
    book.Flags.BookEdited = true;
    EXPECT_FALSE(commands.SaveBook(false));
    EXPECT_EQ(Messages(), "File_Save Error-75");
    EXPECT_TRUE(fs::is_fifo(folder.Path() / "pipe.txt"));
    EXPECT_TRUE(book.Flags.BookEdited);
    EXPECT_EQ(folder.Entries(), 1u);
}

}  // namespace
