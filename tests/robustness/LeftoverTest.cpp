// What a killed save left beside a book: the next save or open of that book
// removes it, and nothing that a running save may still write (it holds a
// lock on it, whichever process, pid namespace or machine it runs in), that
// belongs to another book, or that is not ours.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

#include "RobustFixture.h"
#include "platform/PosixFileLayer.h"
#include "storage/AtomicFileTemp.h"

namespace {

class LeftoverTest : public RobustFixture, public ::testing::WithParamInterface<bool> {
protected:
    // A temporary file of name as a save makes it, still open and locked.
    std::string LiveTemp(const std::string& name, int& fd)
    {
        PosixFileLayer posix;
        std::string temp;
        fd = AtomicFileTemp::Create(posix, folder.Path() / name, temp);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, "live", 4), 4);
        return std::filesystem::path(temp).filename();
    }

    // The same, but its save was killed: nobody holds the lock any more.
    std::string KilledTemp(const std::string& name)
    {
        int fd = -1;
        std::string temp = LiveTemp(name, fd);
        ::close(fd);
        return temp;
    }
};

TEST_P(LeftoverTest, OnlyUnlockedLeftoversOfTheBookGo)
{
    MakePages(3, u"page");
    bookFile.SetFileName(folder.File("b.txt"));
    ASSERT_TRUE(commands.SaveBook(false));
    // A save of an older version named the machine and the process; those
    // are removed by the same rule.
    const std::string olderName = KilledTemp("b.txt").substr(0, 22) + "0badcafe-00003039.tmp";
    folder.Write(olderName, "half");
    const std::string gone[] = {KilledTemp("b.txt"), KilledTemp("b.kdt"), olderName};
    int liveFd = -1;
    const std::string live = LiveTemp("b.txt", liveFd);
    const std::string kept[] = {KilledTemp("c.txt"), ".b.txt.12345.tmp", "b.txt~"};
    for (const std::string& name : kept) folder.Write(name, "other");

    if (GetParam())
        EXPECT_TRUE(commands.SaveBook(false));
    else
        commands.OpenFile(folder.File("b.txt"));

    EXPECT_EQ(Messages(), "");
    for (const std::string& name : gone) EXPECT_FALSE(folder.Exists(name)) << name;
    for (const std::string& name : kept) EXPECT_EQ(folder.Read(name), "other") << name;
    EXPECT_EQ(folder.Read(live), "live");
    ::close(liveFd);
}

INSTANTIATE_TEST_SUITE_P(SaveOrOpen, LeftoverTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Save" : "Open"; });

}  // namespace
