#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/PosixFileLayer.h"
#include "storage/AtomicFile.h"
#include "storage/AtomicFileTemp.h"
#include "TempFolder.h"

namespace {

// Another copy of the program, cleaning up leftovers, locks this save's
// temporary file between its creation and its lock, and removes it a moment
// later, as a leftover nobody locked.
class CleanedUnderfoot : public PosixFileLayer {
public:
    int Lock(int fd) override
    {
        if (taken_.empty()) {
            // What the other copy saw: the one temporary file in the folder.
            std::vector<std::string> names;
            ListFolder(folder_, names);
            for (const std::string& name : names)
                if (AtomicFileTemp::IsTempOf(target_, name)) taken_ = folder_ + "/" + name;
            return -EWOULDBLOCK;
        }
        return PosixFileLayer::Lock(fd);
    }
    int Fsync(int fd) override
    {
        if (!taken_.empty()) ::unlink(taken_.c_str());
        return PosixFileLayer::Fsync(fd);
    }

    std::string folder_;
    std::string target_;
    std::string taken_;
};

TEST(TwoCopiesTest, ASaveNeverWritesATemporaryFileThatAnotherCopyHolds)
{
    TempFolder folder;
    CleanedUnderfoot files;
    files.folder_ = folder.Path().string();
    files.target_ = (folder.Path() / "Default.ini").string();
    folder.Write("Default.ini", "old");
    AtomicFile::Replace(files, files.target_, "[whole]\r\n");
    EXPECT_EQ(folder.Read("Default.ini"), "[whole]\r\n");
    EXPECT_EQ(folder.Entries(), 1u);
}

}  // namespace
