// Failures the system itself gives, not a fake: a full device, a file-size
// limit, and a folder and a file that an ordinary user may not write (root
// passes every permission check, so that check runs as "nobody"); and the
// folders people share, where a save must neither fail nor take files over.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RealFileSystemFixture.h"

namespace {

// Writes to a new file land on /dev/full, so the kernel itself reports the
// full disk; everything else is the real file system.
class DevFullFileLayer : public FaultyFileLayer {
public:
    DevFullFileLayer() : full_(::open("/dev/full", O_WRONLY | O_CLOEXEC)) {}
    ~DevFullFileLayer() override { ::close(full_); }

    int Open(const std::string& path, int flags, mode_t mode) override
    {
        int fd = FaultyFileLayer::Open(path, flags, mode);
        if (fd >= 0) made_[fd] = (flags & O_CREAT) != 0;
        return fd;
    }
    ssize_t Write(int fd, const void* data, size_t size) override
    {
        if (!made_[fd]) return FaultyFileLayer::Write(fd, data, size);
        ssize_t n = ::write(full_, data, size);
        return n < 0 ? -errno : n;
    }

private:
    int full_;
    std::map<int, bool> made_;
};

TEST_F(RealFileSystemTest, AFullDeviceKeepsTheOldFiles)
{
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    DevFullFileLayer full;
    BookCommands onFull{book, bookFile, dialog, messages, cover, folder.Folder(), full};
    bookFile.INI.UseFileLayer(full);
    WriteOldFiles();
    EXPECT_FALSE(onFull.SaveBook(false));
    settings.SaveSettings();
    EXPECT_EQ(Messages(), "File_Save Error-61");
    EXPECT_TRUE(book.Flags.BookEdited);
    ExpectOldFiles();
}

TEST_F(RealFileSystemTest, AFileSizeLimitKeepsTheOldFiles)
{
    WriteOldFiles();
    const std::string outcome = InChild([this] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return SaveBoth();
    });
    EXPECT_EQ(outcome, "File_Save Error-61 edited");
    ExpectOldFiles();
}

TEST_F(AsNobodyTest, AReadOnlyFileKeepsItsBytes)
{
    WriteOldFiles();
    GiveToNobody(folder.Path());
    for (const char* name : {"b.txt", "b.kdt", "Default.ini"}) {
        GiveToNobody(folder.Path() / name);
        fs::permissions(folder.Path() / name, fs::perms(0444));
    }
    EXPECT_EQ(SaveAsNobody(), "File_Save Error-75 edited");
    ExpectOldFiles();

    // Only the style file read-only: neither file is written, so the two
    // stay in step, and the book stays changed.
    fs::permissions(folder.Path() / "b.txt", fs::perms(0644));
    EXPECT_EQ(SaveAsNobody(), "BinarySave Error-75 edited");
    ExpectOldFiles();
}

// Written in place, a save cut short by the limit puts the old bytes back.
TEST_F(AsNobodyTest, AFileSizeLimitInAReadOnlyFolderKeepsTheOldFiles)
{
    WriteOldFiles();
    for (const char* name : {"b.txt", "b.kdt", "Default.ini"}) GiveToNobody(folder.Path() / name);
    EXPECT_EQ(SaveAsNobody(100), "File_Save Error-61 edited");
    ExpectOldFiles();
}

TEST_F(AsNobodyTest, AFileOfAnotherUserIsNotReplaced)
{
    WriteOldFiles();
    GiveToNobody(folder.Path());
    EXPECT_EQ(SaveAsNobody(), "File_Save Error-70 edited");
    ExpectOldFiles();
}

constexpr uid_t Root = 0;
constexpr uid_t AnotherUser = 4321;

struct Owners {
    uid_t owner;
    gid_t group;
    mode_t mode;
};

struct SharedPlace {
    const char* name;
    std::string book;  // the book's base name
    Owners folder;
    Owners files;
};

void PrintTo(const SharedPlace& place, std::ostream* out) { *out << place.name; }

const SharedPlace SharedPlaces[] = {
    {"LongName", [] {
         std::string name;
         for (int i = 0; i < 80; ++i) name += "\xe3\x81\x82";
         return name;
     }(), {Nobody, Nobody, 0755}, {Nobody, Nobody, 0644}},
    {"ReadOnlyFolderWritableFile", "b", {Root, Root, 0755}, {Nobody, Nobody, 0644}},
    {"GroupFileOfAnotherUser", "b", {Root, Nobody, 0775}, {AnotherUser, Nobody, 0664}},
};

// Each place as root and as nobody: the save goes through, and every file
// keeps its owner, its group and its mode.
class SharedPlaceTest : public AsNobodyTest, public ::testing::WithParamInterface<std::tuple<SharedPlace, bool>> {
protected:
    const SharedPlace& place() const { return std::get<0>(GetParam()); }
    bool asNobody() const { return std::get<1>(GetParam()); }

    std::vector<std::string> Names() const { return {place().book + ".txt", place().book + ".kdt", "Default.ini"}; }

    static void Give(const fs::path& path, const Owners& owners)
    {
        ASSERT_EQ(::chown(path.c_str(), owners.owner, owners.group), 0) << path;
        ASSERT_EQ(::chmod(path.c_str(), owners.mode), 0) << path;
    }

    static void ExpectOwners(const fs::path& path, const Owners& owners)
    {
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0) << path;
        EXPECT_EQ(status.st_uid, owners.owner) << path;
        EXPECT_EQ(status.st_gid, owners.group) << path;
        EXPECT_EQ(status.st_mode & 07777, owners.mode) << path;
    }
};

TEST_P(SharedPlaceTest, SavesAndKeepsOwners)
{
    // What a save writes where nothing stands in its way.
    WriteOldFiles(place().book);
    ASSERT_TRUE(commands.SaveBook(false)) << Messages();
    settings.SaveSettings();
    std::map<std::string, std::string> saved;
    for (const std::string& name : Names()) saved[name] = folder.Read(name);

    WriteOldFiles(place().book);
    for (const std::string& name : Names()) Give(folder.Path() / name, place().files);
    Give(folder.Path(), place().folder);
    EXPECT_EQ(asNobody() ? SaveAsNobody() : SaveBoth(), " saved");

    for (const std::string& name : Names()) {
        EXPECT_EQ(folder.Read(name), saved[name]) << name;
        ExpectOwners(folder.Path() / name, place().files);
    }
    EXPECT_EQ(folder.Entries(), 3u) << "a temporary file is left";
}

std::string SharedPlaceName(const ::testing::TestParamInfo<std::tuple<SharedPlace, bool>>& info)
{
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "AsNobody" : "AsRoot");
}

INSTANTIATE_TEST_SUITE_P(Places, SharedPlaceTest,
                         ::testing::Combine(::testing::ValuesIn(SharedPlaces), ::testing::Bool()), SharedPlaceName);

}  // namespace
