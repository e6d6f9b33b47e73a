// Every file call of a save fails in turn, once or for good, with the errors
// a full disk, a broken device, a refused permission and a size limit give.
#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <tuple>

#include "RobustFixture.h"

namespace {

struct Fault {
    int error;
    int number;  // the number the message must show
    const char* name;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

const Fault Faults[] = {{ENOSPC, 61, "ENOSPC"}, {EIO, 57, "EIO"}, {EACCES, 70, "EACCES"}, {EFBIG, 61, "EFBIG"}};

class SaveFaultTest : public RobustFixture, public ::testing::WithParamInterface<std::tuple<Fault, bool>> {
protected:
    const Fault& fault() const { return std::get<0>(GetParam()); }
    bool persistent() const { return std::get<1>(GetParam()); }

    std::string Path(const std::string& name) const { return (folder.Path() / name).string(); }
};

TEST_P(SaveFaultTest, ABookSaveLosesNothing)
{
    const std::string oldText = "old\r\n";
    const std::string oldStyles(29 * 9, '\x55');
    MakePages(3, u"page");
    bookFile.SetFileName(folder.File("b.txt"));
    folder.Write("b.txt", oldText);
    folder.Write("b.kdt", oldStyles);
    ASSERT_TRUE(commands.SaveBook(false));
    const std::string newText = folder.Read("b.txt");
    const std::string newStyles = folder.Read("b.kdt");
    const int calls = static_cast<int>(files.Calls.size());
    const size_t descriptors = OpenDescriptors();

    for (int failAt = 1; failAt <= calls; ++failAt) {
        SCOPED_TRACE("failing call " + std::to_string(failAt) + " of " + std::to_string(calls));
        folder.Write("b.txt", oldText);
        folder.Write("b.kdt", oldStyles);
        messages.Boxes.clear();
        book.Flags.BookEdited = true;
        book.Flags.EvenColorChanged = true;
        files.Arm(failAt, fault().error, persistent());
        const bool saved = commands.SaveBook(false);
        const std::string failed = files.Calls[static_cast<size_t>(failAt - 1)].kind;
        const bool textReplaced = files.Replaced(Path("b.txt"));
        const bool stylesReplaced = files.Replaced(Path("b.kdt"));
        files.Arm(0, 0, false);
        SCOPED_TRACE("the failed call: " + failed);

        const std::string text = folder.Read("b.txt");
        const std::string styles = folder.Read("b.kdt");
        EXPECT_EQ(text, textReplaced ? newText : oldText);
        EXPECT_EQ(styles, stylesReplaced ? newStyles : oldStyles);
        EXPECT_EQ(folder.Entries(), 2u) << "a temporary file is left";
        EXPECT_EQ(OpenDescriptors(), descriptors);
        ASSERT_LE(messages.Boxes.size(), 1u) << Messages();
        const std::string number = std::to_string(fault().number);
        if (!saved) {
            EXPECT_EQ(Messages(), "File_Save Error-" + number);
            EXPECT_TRUE(book.Flags.BookEdited && book.Flags.EvenColorChanged);
            EXPECT_FALSE(stylesReplaced);
        } else if (!messages.Boxes.empty()) {
            EXPECT_EQ(Messages(), "BinarySave Error-" + number);
            EXPECT_FALSE(book.Flags.Any());
            EXPECT_TRUE(textReplaced);
        } else {
            // Only a failure after the work is done (closing a file read or a
            // folder synced) may pass unnoticed.
            EXPECT_TRUE(failed == "close" || failed == "stat") << failed;
            EXPECT_FALSE(book.Flags.Any());
            EXPECT_TRUE(textReplaced && stylesReplaced);
        }

        // The program goes on: the next save succeeds.
        messages.Boxes.clear();
        book.Flags.BookEdited = true;
        EXPECT_TRUE(commands.SaveBook(false));
        EXPECT_TRUE(messages.Boxes.empty()) << Messages();
        EXPECT_EQ(folder.Read("b.txt"), newText);
        EXPECT_EQ(folder.Read("b.kdt"), newStyles);
    }
}

TEST_P(SaveFaultTest, ASettingsSaveLosesNothing)
{
    const std::string oldFile = "; kept\r\n[DefaultColor]\r\nColor=255\r\n";
    folder.Write("Default.ini", oldFile);
    settings.SaveSettings();
    const std::string newFile = folder.Read("Default.ini");
    ASSERT_NE(newFile, oldFile);
    const int calls = static_cast<int>(files.Calls.size());
    const size_t descriptors = OpenDescriptors();

    for (int failAt = 1; failAt <= calls; ++failAt) {
        SCOPED_TRACE("failing call " + std::to_string(failAt) + " of " + std::to_string(calls));
        folder.Write("Default.ini", oldFile);
        files.Arm(failAt, fault().error, persistent());
        settings.SaveSettings();
        const bool replaced = files.Replaced(Path("Default.ini"));
        files.Arm(0, 0, false);

        EXPECT_EQ(folder.Read("Default.ini"), replaced ? newFile : oldFile);
        EXPECT_EQ(folder.Entries(), 1u) << "a temporary file is left";
        EXPECT_EQ(OpenDescriptors(), descriptors);
        EXPECT_TRUE(messages.Boxes.empty()) << "settings are saved silently";

        settings.SaveSettings();
        EXPECT_EQ(folder.Read("Default.ini"), newFile);
    }
}

std::string FaultName(const ::testing::TestParamInfo<std::tuple<Fault, bool>>& info)
{
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Persistent" : "Once");
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTest,
                         ::testing::Combine(::testing::ValuesIn(Faults), ::testing::Bool()), FaultName);

}  // namespace
