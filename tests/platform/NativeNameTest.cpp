#include <gtest/gtest.h>

#include <filesystem>

#include "platform/NativeName.h"
#include "platform/ProgramFolder.h"

namespace {

TEST(NativeName, RoundTripsAnyName)
{
    const std::u16string names[] = {u"/tmp/新規カード.txt", u"plain", u"x\U0001F600y", u""};
    for (const auto& name : names) {
        EXPECT_EQ(FromNativeName(NativeName(name)), name);
    }
    EXPECT_EQ(NativeName(u"綴"), "\xE7\xB6\xB4");
}

// Names unpacked from Windows archives are Shift-JIS bytes; they must open
// and save under those very bytes.
TEST(NativeName, BytesThatAreNoUtf8ComeBackByteForByte)
{
    const std::string names[] = {"\x92\x50\x8c\xea.txt", "a\xFF" "b", "\xE7\xB6", "\xC0\xAF",
                                 "\xED\xA0\x80",  // a surrogate written as UTF-8
                                 "/d\x8e\x9a/\x83\x4a\x81\x5b\x83\x68.txt", "\x80\xF5\xFE"};
    for (const std::string& name : names) {
        const std::u16string held = FromNativeName(name);
        EXPECT_EQ(NativeName(held), name);
        EXPECT_EQ(held.find(u'\uFFFD'), std::u16string::npos);
    }
    // The separators and dots that the name is split at stay themselves.
    EXPECT_EQ(FromNativeName("/d\x8e/x.txt").substr(0, 2), u"/d");
    EXPECT_EQ(FromNativeName("\x8c\xea.txt").substr(2), u".txt");
    // A lone surrogate that held no byte is no name's: it stays U+FFFD.
    EXPECT_EQ(NativeName(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

struct ReadableCase {
    std::string bytes;
    std::u16string shown;
};

TEST(ReadableName, ReadsWhatIsNoUtf8AsCodePage932)
{
    const ReadableCase cases[] = {
        {"/b/\x92\x50\x8c\xea.txt", u"/b/単語.txt"},
        {"/b/\x83\x4a\x81\x5b\x83\x68.txt", u"/b/カード.txt"},
        {"/\xE5\x8D\x98/\x8c\xea.txt", u"/単/語.txt"},  // a UTF-8 folder stays UTF-8
        {"/b/plain.txt", u"/b/plain.txt"},
        {"/b/\x92", u"/b/\uFFFD"},  // a lead byte at the end
    };
    for (const ReadableCase& c : cases) {
        EXPECT_EQ(ReadableName(FromNativeName(c.bytes)), c.shown) << c.bytes;
    }
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram)
{
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(ProgramFolder(), FromNativeName(exe.parent_path().string()));
}

}  // namespace
