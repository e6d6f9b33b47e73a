// What a killed save left beside a book: the next save or open of that book
// removes it, and nothing that a running save may still write, that belongs
// to another book, or that is not ours.
#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "RobustFixture.h"
#include "storage/AtomicFileTemp.h"

namespace {

// The number of a process that has ended.
pid_t EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

class LeftoverTest : public RobustFixture, public ::testing::WithParamInterface<bool> {
protected:
    std::string TempOf(const std::string& name, pid_t pid) const
    {
        return std::filesystem::path(AtomicFileTemp::NameFor(folder.Path() / name, pid)).filename();
    }
};

TEST_P(LeftoverTest, OnlyLeftoversOfEndedSavesOfTheBookGo)
{
    MakePages(3, u"page");
    bookFile.SetFileName(folder.File("b.txt"));
    ASSERT_TRUE(commands.SaveBook(false));
    const pid_t ended = EndedProcess();
    const std::string gone[] = {TempOf("b.txt", ended), TempOf("b.kdt", ended)};
    const std::string kept[] = {TempOf("b.txt", ::getppid()), TempOf("c.txt", ended), ".b.txt.12345.tmp",
                                "b.txt~"};
    for (const std::string& name : gone) folder.Write(name, "half");
    for (const std::string& name : kept) folder.Write(name, "other");

    if (GetParam())
        EXPECT_TRUE(commands.SaveBook(false));
    else
        commands.OpenFile(folder.File("b.txt"));

    EXPECT_EQ(Messages(), "");
    for (const std::string& name : gone) EXPECT_FALSE(folder.Exists(name)) << name;
    for (const std::string& name : kept) EXPECT_EQ(folder.Read(name), "other") << name;
}

INSTANTIATE_TEST_SUITE_P(SaveOrOpen, LeftoverTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Save" : "Open"; });

}  // namespace
