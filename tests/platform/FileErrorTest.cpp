/*
 * Checks that FileErrorNumber turns an errno value and its path into the program's error number,
 * where several errno values share one number. For ENOENT the path decides. A missing file in an
 * existing folder, the root included, gives FileNotFound, and a missing folder gives PathNotFound.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/FileError.h"
#include "platform/RunError.h"

namespace {

TEST(FileError, ErrnoValuesGiveTheClassicNumbers)
{
    const struct {
        int errnoValue;
        int number;
    } cases[] = {
        {EACCES, 70}, {EPERM, 70},  {EROFS, 70},  {EISDIR, 75},       {ENOSPC, 61},
        {EDQUOT, 61}, {EIO, 57},    {EMFILE, 67}, {ENFILE, 67},       {ENAMETOOLONG, 52},
        {ENODEV, 68}, {ENXIO, 68},  {ENOMEDIUM, 71}, {ENOTDIR, 76},
        {EFBIG, 61},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileErrorNumber(c.errnoValue, "/tmp/x"), c.number) << "errno " << c.errnoValue;
    }
}

TEST(FileError, MissingFileAndMissingFolderAreToldApart)
{
    const std::string folder = std::filesystem::temp_directory_path().string();
    EXPECT_EQ(FileErrorNumber(ENOENT, folder + "/no-such-book.txt"), ErrorNumber::FileNotFound);
    EXPECT_EQ(FileErrorNumber(ENOENT, folder + "/no-such-folder/book.txt"), ErrorNumber::PathNotFound);
    EXPECT_EQ(FileErrorNumber(ENOENT, "/no-such-book.txt"), ErrorNumber::FileNotFound);
}

}  // namespace
