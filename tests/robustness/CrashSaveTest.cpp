// A save killed at any moment: the files on disk are always either the old
// book or the new one, each whole, nothing but hidden temporary files is left
// behind, and the next save removes those.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "RobustFixture.h"
#include "storage/AtomicFileTemp.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Kills = 200;

class CrashSaveTest : public RobustFixture {
protected:
    // Two books of different lengths: B's style records cover all of A's.
    void MakeBook(bool b)
    {
        MakePages(b ? 2600 : 2000, b ? u"ビー頁" : u"page A ");
        for (int page = 1; b && page <= 2600; ++page) book.Store.SetPageColor(page, book.Store.PageColor(page) + 0x10000);
    }

    // Saves in a child; kills it after delay unless it has finished by then.
    // Returns whether the child finished its save.
    bool SaveInChild(std::chrono::microseconds delay)
    {
        pid_t child = ::fork();
        children.push_back(child);
        if (child == 0) {
            // Leaves without destructors: they belong to the parent.
            ::_exit(commands.SaveBook(false) ? 0 : 1);
        }
        int status = 0;
        const auto end = Clock::now() + delay;
        while (Clock::now() < end) {
            if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            ::usleep(50);
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // Killed saves leave only temporary files of the book's files; a save
    // killed early may not have removed the earlier.
    void ExpectOnlyLeftovers() const
    {
        const std::set<std::string> books{"b.txt", "b.kdt"};
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename();
            EXPECT_TRUE(books.count(name) == 1 || AtomicFileTemp::IsTempOf(folder.Path() / "b.txt", name) ||
                        AtomicFileTemp::IsTempOf(folder.Path() / "b.kdt", name))
                << entry.path();
        }
    }

    std::vector<pid_t> children;
};

TEST_F(CrashSaveTest, AKilledSaveLeavesTheOldOrTheNewFiles)
{
    bookFile.SetFileName(folder.File("b.txt"));
    // The files of A alone, then as every later save of A or B finds them.
    MakeBook(false);
    ASSERT_TRUE(commands.SaveBook(false));
    MakeBook(true);
    ASSERT_TRUE(commands.SaveBook(false));
    const std::string textB = folder.Read("b.txt");
    const std::string stylesB = folder.Read("b.kdt");
    MakeBook(false);
    const auto start = Clock::now();
    ASSERT_TRUE(SaveInChild(std::chrono::seconds(60)));
    const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    const std::string textA = folder.Read("b.txt");
    const std::string stylesA = folder.Read("b.kdt");
    ASSERT_TRUE(textA != textB);
    ASSERT_TRUE(stylesA != stylesB);

    std::mt19937 random(20240601);
    // Saves take longer or shorter as the machine is busy: the bound of the
    // delays follows, so that kills keep landing inside the save.
    double bound = static_cast<double>(saveTime.count());
    int finished = 0, keptOld = 0, tookNew = 0, mixed = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const bool saveB = folder.Read("b.txt") == textA;
        MakeBook(saveB);
        const std::string oldText = saveB ? textA : textB;
        const std::string newText = saveB ? textB : textA;
        const std::string oldStyles = folder.Read("b.kdt");
        const std::string newStyles = saveB ? stylesB : stylesA;

        const long delay = std::uniform_int_distribution<long>(0, static_cast<long>(bound))(random);
        const bool done = SaveInChild(std::chrono::microseconds(delay));
        finished += done;
        bound *= done ? 0.9 : 1.1;

        const std::string text = folder.Read("b.txt");
        const std::string styles = folder.Read("b.kdt");
        ASSERT_TRUE(text == oldText || text == newText) << "text of " << text.size() << " bytes";
        ASSERT_TRUE(styles == oldStyles || styles == newStyles) << "styles of " << styles.size() << " bytes";
        (text == newText ? tookNew : keptOld) += 1;
        mixed += (text == newText) != (styles == newStyles);
        ExpectOnlyLeftovers();
    }
    RecordProperty("saveMicroseconds", static_cast<int>(saveTime.count()));
    RecordProperty("finished", finished);
    RecordProperty("keptOld", keptOld);
    RecordProperty("tookNew", tookNew);
    RecordProperty("newTextOldStyles", mixed);
    // The kills must have landed both before and after the text's rename.
    EXPECT_GT(keptOld, Kills / 20);
    EXPECT_GT(tookNew, Kills / 20);

    // Whatever survived opens as a whole book, and the open clears away
    // what the last killed save left.
    const bool isB = folder.Read("b.txt") == textB;
    commands.OpenFile(folder.File("b.txt"));
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(book.Store.PageCount, isB ? 2600 : 2000);
    EXPECT_EQ(folder.Entries(), 2u);
}

}  // namespace
