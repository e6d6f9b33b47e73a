// What the file system attached to a book survives its save: an ACL, an
// extended attribute, a second hard link and a symbolic link that points to
// no file yet; as root and as "nobody", on the real file system. And files
// that no book can be: too large to hold in memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>

#include "RealFileSystemFixture.h"

namespace {

constexpr uid_t SecondUser = 4321;

// A POSIX ACL as the kernel stores it: owner rw, SecondUser rw, group r,
// mask rw, others nothing.
std::string AclGivingSecondUserWrite()
{
    std::string acl;
    auto put = [&acl](uint32_t value, int bytes) {
        for (int k = 0; k < bytes; ++k) acl.push_back(static_cast<char>(value >> (8 * k)));
    };
    put(2, 4);  // version
    const uint32_t none = 0xFFFFFFFF;
    const uint32_t entries[][3] = {{0x01, 6, none}, {0x02, 6, SecondUser}, {0x04, 4, none}, {0x10, 6, none},
                                   {0x20, 0, none}};
    for (const auto& entry : entries) {
        put(entry[0], 2);
        put(entry[1], 2);
        put(entry[2], 4);
    }
    return acl;
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Attribute(const fs::path& path, const char* name)
{
    char value[256];
    ssize_t n = ::getxattr(path.c_str(), name, value, sizeof value);
    return n < 0 ? std::string("none") : std::string(value, static_cast<size_t>(n));
}

struct Attachment {
    const char* name;
    // Attaches it to b.txt in folder before the save.
    void (*attach)(const fs::path& folder);
    // What must hold after the save, with the new text given.
    void (*expect)(const fs::path& folder, const std::string& newText);
};

const Attachment Attachments[] = {
    {"Acl",
     [](const fs::path& f) {
         const std::string acl = AclGivingSecondUserWrite();
         ASSERT_EQ(::setxattr((f / "b.txt").c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0), 0);
     },
     [](const fs::path& f, const std::string&) {
         EXPECT_EQ(Attribute(f / "b.txt", "system.posix_acl_access"), AclGivingSecondUserWrite());
         struct stat status {};
         ASSERT_EQ(::stat((f / "b.txt").c_str(), &status), 0);
         EXPECT_EQ(status.st_mode & 0777, 0660u) << "the mask went into the group bits";
     }},
    {"ExtendedAttribute",
     [](const fs::path& f) { ASSERT_EQ(::setxattr((f / "b.txt").c_str(), "user.origin", "lesson 3", 8, 0), 0); },
     [](const fs::path& f, const std::string&) { EXPECT_EQ(Attribute(f / "b.txt", "user.origin"), "lesson 3"); }},
    {"HardLink", [](const fs::path& f) { fs::create_hard_link(f / "b.txt", f / "same.txt"); },
     [](const fs::path& f, const std::string& newText) {
         EXPECT_EQ(ReadAll(f / "same.txt"), newText);
         EXPECT_TRUE(fs::equivalent(f / "b.txt", f / "same.txt"));
     }},
};

class AttachmentTest : public AsNobodyTest, public ::testing::WithParamInterface<std::tuple<Attachment, bool>> {};

TEST_P(AttachmentTest, ASaveKeepsIt)
{
    const auto& [attachment, asNobody] = GetParam();
    WriteOldFiles();
    ASSERT_TRUE(commands.SaveBook(false)) << Messages();
    const std::string newText = folder.Read("b.txt");

    WriteOldFiles();
    for (const char* name : {"b.txt", "b.kdt", "Default.ini", ""}) GiveToNobody(folder.Path() / name);
    attachment.attach(folder.Path());
    EXPECT_EQ(asNobody ? SaveAsNobody() : SaveBoth(), " saved");
    EXPECT_EQ(folder.Read("b.txt"), newText);
    attachment.expect(folder.Path(), newText);
    struct stat status {};
    ASSERT_EQ(::stat((folder.Path() / "b.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, Nobody);
}

INSTANTIATE_TEST_SUITE_P(Attachments, AttachmentTest,
                         ::testing::Combine(::testing::ValuesIn(Attachments), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "AsNobody" : "AsRoot");
                         });

class LinkTest : public AsNobodyTest, public ::testing::WithParamInterface<bool> {};

// The link names a book not made yet: the save makes the book and keeps the link.
TEST_P(LinkTest, ASaveThroughADanglingLinkMakesItsTarget)
{
    MakePages(2, u"ページ");
    GiveToNobody(folder.Path());
    fs::create_directory(folder.Path() / "books");
    GiveToNobody(folder.Path() / "books");
    fs::create_symlink("books/real.txt", folder.Path() / "link.txt");
    bookFile.SetFileName(folder.File("link.txt"));
    EXPECT_EQ(GetParam() ? SaveAsNobody() : SaveBoth(), " saved");
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "link.txt"));
    EXPECT_EQ(folder.Read("books/real.txt").substr(0, 2), "\x83\x79");  // ペ in code page 932
}

// A folder that may be written but not read cannot be synced; the file is
// in place all the same, and that is no failed save.
TEST_P(LinkTest, AFolderThatCannotBeReadStillSaves)
{
    if (!GetParam()) GTEST_SKIP() << "root reads every folder";
    WriteOldFiles();
    for (const char* name : {"b.txt", "b.kdt", "Default.ini", ""}) GiveToNobody(folder.Path() / name);
    fs::permissions(folder.Path(), fs::perms(0300));
    EXPECT_EQ(SaveAsNobody(), " saved");
    fs::permissions(folder.Path(), fs::perms(0700));
    EXPECT_NE(folder.Read("b.txt"), oldText);
}

INSTANTIATE_TEST_SUITE_P(Users, LinkTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AsNobody" : "AsRoot"; });

// Records the mode every new file is made with.
class ModeRecordingLayer : public FaultyFileLayer {
public:
    int Open(const std::string& path, int flags, mode_t mode) override
    {
        if (flags & O_CREAT) Modes.push_back(mode);
        return FaultyFileLayer::Open(path, flags, mode);
    }
    std::vector<mode_t> Modes;
};

TEST_F(RealFileSystemTest, TheNewFileIsTheOwnersAloneUntilItIsComplete)
{
    ModeRecordingLayer recording;
    BookCommands watched{book, bookFile, dialog, messages, cover, folder.Folder(), recording};
    WriteOldFiles();
    fs::permissions(folder.Path() / "b.txt", fs::perms(0664));
    ASSERT_TRUE(watched.SaveBook(false)) << Messages();
    ASSERT_EQ(recording.Modes.size(), 2u);
    for (mode_t mode : recording.Modes) EXPECT_EQ(mode, 0600u);
    EXPECT_EQ(fs::status(folder.Path() / "b.txt").permissions(), fs::perms(0664));

    // A book made by the save gets what creating it would have given.
    const mode_t before = ::umask(027);
    bookFile.SetFileName(folder.File("c.txt"));
    const bool saved = watched.SaveBook(false);
    ::umask(before);
    ASSERT_TRUE(saved) << Messages();
    EXPECT_EQ(fs::status(folder.Path() / "c.txt").permissions(), fs::perms(0640));
}

class TooLargeTest : public AsNobodyTest, public ::testing::WithParamInterface<bool> {};

// A file no book can be, even sparse and costing no room: refused with its
// message, and the open book stays.
TEST_P(TooLargeTest, AFileOf64GiBIsRefused)
{
    folder.Write("huge.txt", "");
    ASSERT_EQ(::truncate((folder.Path() / "huge.txt").c_str(), off_t{64} << 30), 0);
    GiveToNobody(folder.Path() / "huge.txt");
    MakePages(3, u"mine");
    const std::string outcome = InChild([this] {
        if (GetParam() && (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
                           ::setresuid(Nobody, Nobody, Nobody) != 0))
            return std::string("cannot become nobody");
        commands.OpenFile(folder.File("huge.txt"));
        return Messages() + " " + std::to_string(book.Store.PageCount) + " " + NativeName(book.Store.PageText(1));
    });
    EXPECT_EQ(outcome, "File_Open Error-7 3 mine1");
}

INSTANTIATE_TEST_SUITE_P(Users, TooLargeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AsNobody" : "AsRoot"; });

// Under the limit, but more than memory gives: the failed allocation is the
// same message, not a crash.
TEST_F(RealFileSystemTest, AFileMemoryCannotHoldIsRefused)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    folder.Write("big.txt", "");
    ASSERT_EQ(::truncate((folder.Path() / "big.txt").c_str(), off_t{900} << 20), 0);
    MakePages(3, u"mine");
    const std::string outcome = InChild([this] {
        const rlimit limit{off_t{512} << 20, off_t{512} << 20};
        ::setrlimit(RLIMIT_AS, &limit);
        commands.OpenFile(folder.File("big.txt"));
        return Messages() + " " + std::to_string(book.Store.PageCount);
    });
    EXPECT_EQ(outcome, "File_Open Error-7 3");
}

}  // namespace
