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

TEST(NativeName, BytesThatAreNoUtf8ReadAsReplacement)
{
    EXPECT_EQ(FromNativeName("a\xFF" "b"), u"a\uFFFDb");
    EXPECT_EQ(FromNativeName("\xE7\xB6"), u"\uFFFD\uFFFD");
    EXPECT_EQ(FromNativeName("\xC0\xAF"), u"\uFFFD\uFFFD");  // overlong "/"
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram)
{
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(ProgramFolder(), FromNativeName(exe.parent_path().string()));
}

}  // namespace
