#include "recovery/CopyWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

namespace {

std::ptrdiff_t ThreadsOfThisProcess()
{
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

// The start of the program makes a writer; only the first copy needs its
// thread, and the jobs still run in order and are all done by a flush.
TEST(CopyWriterTest, TheThreadStartsWithTheFirstJob)
{
    const std::ptrdiff_t before = ThreadsOfThisProcess();
    CopyWriter writer;
    writer.Flush();
    EXPECT_EQ(ThreadsOfThisProcess(), before);

    std::string done;
    writer.Post([&] { done += "a"; });
    writer.Post([&] { done += "b"; });
    writer.Flush();
    EXPECT_EQ(done, "ab");
    EXPECT_EQ(ThreadsOfThisProcess(), before + 1);
}

}  // namespace
