// Every file call of a save fails in turn, once or for good, with the errors
// a full disk, a broken device, a refused permission and a size limit give,
// in the folders people keep books in.
#include <gtest/gtest.h>

#include <algorithm>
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

// A size limit (EFBIG) takes the full disk's path and message: the error
// number table holds it, and the sweeps run once for the two.
const Fault Faults[] = {{ENOSPC, 61, "ENOSPC"}, {EIO, 57, "EIO"}, {EACCES, 70, "EACCES"}};

struct Place {
    std::string book;  // the book's base name, without extension
    bool refuseNewFiles;
    bool refuseOwners;
    const char* name;
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

std::string Repeat(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

const Place Plain{"b", false, false, "Plain"};
// The longest name of whole characters a folder holds beside its ".txt".
const Place LongName{Repeat("\xe3\x81\x82", 80), false, false, "LongName"};
// A shared folder where only the files are writable.
const Place FolderRefusesNewFiles{"b", true, false, "FolderRefusesNewFiles"};
// Another user's file, writable by its group, that the save cannot give back.
const Place OwnerCannotBeKept{"b", false, true, "OwnerCannotBeKept"};

const Place Places[] = {Plain, LongName, FolderRefusesNewFiles, OwnerCannotBeKept};
// The settings file's name is its own whatever the book is called.
const Place SettingsPlaces[] = {Plain, FolderRefusesNewFiles, OwnerCannotBeKept};

using Param = std::tuple<Fault, bool, Place>;

class SaveFaultTest : public RobustFixture, public ::testing::WithParamInterface<Param> {
protected:
    SaveFaultTest()
    {
        files.RefuseNewFiles = place().refuseNewFiles;
        files.RefuseOwners = place().refuseOwners;
    }

    const Fault& fault() const { return std::get<0>(GetParam()); }
    bool persistent() const { return std::get<1>(GetParam()); }
    const Place& place() const { return std::get<2>(GetParam()); }

    std::string Path(const std::string& name) const { return (folder.Path() / name).string(); }

    // What a file holds after a save that failed or succeeded: a new file
    // renamed over it gives all or nothing; writing in place may have been
    // cut short, but must have put the old bytes back.
    void ExpectOldOrNew(const std::string& name, const std::string& oldBytes, const std::string& newBytes)
    {
        const std::string bytes = folder.Read(name);
        if (files.WrittenInPlace(Path(name)))
            EXPECT_TRUE(bytes == oldBytes || bytes == newBytes) << name << " of " << bytes.size() << " bytes";
        else
            EXPECT_EQ(bytes, files.Replaced(Path(name)) ? newBytes : oldBytes) << name;
    }

    // The failures a save may survive without a word: closing a file read
    // or put in place, finding, locking or removing leftovers, a folder that
    // refuses the new file, and attributes that cannot be read, which send
    // the save in place.
    bool Harmless(const std::string& failed) const
    {
        return failed == "close" || failed == "stat" || failed == "list" || failed == "unlink" || failed == "lock" ||
               failed == "listxattr" || failed == "getxattr" ||
               (fault().error == EACCES && (failed == "open" || failed == "fstat" || failed == "lstat"));
    }
};

TEST_P(SaveFaultTest, ABookSaveLosesNothing)
{
    const std::string oldText = "old\r\n";
    const std::string oldStyles(29 * 9, '\x55');
    const std::string textName = place().book + ".txt";
    const std::string stylesName = place().book + ".kdt";
    MakePages(3, u"page");
    bookFile.SetFileName(folder.File(textName));
    folder.Write(textName, oldText);
    folder.Write(stylesName, oldStyles);
    ASSERT_TRUE(commands.SaveBook(false)) << Messages();
    const std::string newText = folder.Read(textName);
    const std::string newStyles = folder.Read(stylesName);
    ASSERT_NE(newText, oldText);
    // Where the folder refuses the temporary file or the file its owner,
    // the book is written in place, not replaced.
    EXPECT_EQ(files.WrittenInPlace(Path(textName)), place().refuseNewFiles || place().refuseOwners);
    EXPECT_NE(files.Replaced(Path(textName)), place().refuseNewFiles || place().refuseOwners);
    const int calls = static_cast<int>(files.Calls.size());
    const size_t descriptors = OpenDescriptors();

    for (int failAt = 1; failAt <= calls; ++failAt) {
        SCOPED_TRACE("failing call " + std::to_string(failAt) + " of " + std::to_string(calls));
        folder.Write(textName, oldText);
        folder.Write(stylesName, oldStyles);
        messages.Boxes.clear();
        book.Flags.BookEdited = true;
        book.Flags.EvenColorChanged = true;
        files.Arm(failAt, fault().error, persistent());
        const bool saved = commands.SaveBook(false);
        const std::string failed = files.Calls[static_cast<size_t>(failAt - 1)].kind;
        SCOPED_TRACE("the failed call: " + failed);
        ExpectOldOrNew(textName, oldText, newText);
        ExpectOldOrNew(stylesName, oldStyles, newStyles);
        const size_t leftovers = static_cast<size_t>(std::count_if(
            files.Calls.begin(), files.Calls.end(), [](const auto& call) { return call.kind == "unlink" && call.failed; }));
        files.Arm(0, 0, false);

        const std::string text = folder.Read(textName);
        const std::string styles = folder.Read(stylesName);
        // Only a temporary file that could not be removed may stay, until
        // the next save or the clean-up of the same one.
        EXPECT_GE(folder.Entries(), 2u);
        EXPECT_LE(folder.Entries(), 2u + leftovers) << "a temporary file is left";
        EXPECT_EQ(OpenDescriptors(), descriptors);
        ASSERT_LE(messages.Boxes.size(), 1u) << Messages();
        const std::string number = std::to_string(fault().number);
        if (!saved) {
            // Whichever file failed, the book stays changed, and the styles
            // never take their place before the text.
            EXPECT_TRUE(Messages() == "File_Save Error-" + number || Messages() == "BinarySave Error-" + number)
                << Messages();
            EXPECT_TRUE(book.Flags.BookEdited && book.Flags.EvenColorChanged);
            EXPECT_FALSE(text == oldText && styles == newStyles);
        } else {
            EXPECT_TRUE(messages.Boxes.empty()) << Messages();
            EXPECT_TRUE(Harmless(failed)) << failed;
            EXPECT_FALSE(book.Flags.Any());
            EXPECT_EQ(text, newText);
            EXPECT_EQ(styles, newStyles);
        }

        // The program goes on: the next save succeeds.
        messages.Boxes.clear();
        book.Flags.BookEdited = true;
        EXPECT_TRUE(commands.SaveBook(false));
        EXPECT_TRUE(messages.Boxes.empty()) << Messages();
        EXPECT_EQ(folder.Read(textName), newText);
        EXPECT_EQ(folder.Read(stylesName), newStyles);
        EXPECT_EQ(folder.Entries(), 2u);
    }
}

using SettingsSaveFaultTest = SaveFaultTest;

TEST_P(SettingsSaveFaultTest, ASettingsSaveLosesNothing)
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
        const std::string failed = files.Calls[static_cast<size_t>(failAt - 1)].kind;
        ExpectOldOrNew("Default.ini", oldFile, newFile);
        files.Arm(0, 0, false);

        EXPECT_LE(folder.Entries(), failed == "unlink" ? 2u : 1u) << "a temporary file is left";
        EXPECT_EQ(OpenDescriptors(), descriptors);
        EXPECT_TRUE(messages.Boxes.empty()) << "settings are saved silently";

        settings.SaveSettings();
        EXPECT_EQ(folder.Read("Default.ini"), newFile);
        EXPECT_EQ(folder.Entries(), 1u);
    }
}

using ReadFaultTest = RobustFixture;

// Each file call of an open fails in turn until the text is read: the book
// shown and its name stay as they were.
TEST_F(ReadFaultTest, AFailingReadLeavesTheBook)
{
    folder.Write("b.txt", "new\r\n");
    for (int failAt = 1; failAt <= 20; ++failAt) {
        SCOPED_TRACE("failing call " + std::to_string(failAt));
        MakePages(3, u"p");
        bookFile.SetFileName(folder.File("mine.txt"));
        messages.Boxes.clear();
        files.Arm(failAt, EIO, false);
        dialog.ChosenFileName = folder.File("b.txt");
        commands.OpenBook();
        files.Arm(0, 0, false);
        if (book.Store.PageText(1) == u"new") {
            break;  // the calls of the text file are all past
        }
        // Looking for what killed saves left may fail; the open goes on.
        if (files.Calls[static_cast<size_t>(failAt - 1)].kind == "list") continue;
        EXPECT_EQ(Messages(), "File_Open Error-57");
        EXPECT_EQ(book.Store.PageCount, 3);
        EXPECT_EQ(book.Store.PageText(1), u"p1");
        EXPECT_EQ(bookFile.FileName(), folder.File("mine.txt"));
    }
    EXPECT_EQ(book.Store.PageText(1), u"new") << "the open never got past its failures";
}

std::string FaultName(const ::testing::TestParamInfo<Param>& info)
{
    return std::string(std::get<2>(info.param).name) + "_" + std::get<0>(info.param).name +
           (std::get<1>(info.param) ? "Persistent" : "Once");
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTest,
                         ::testing::Combine(::testing::ValuesIn(Faults), ::testing::Bool(), ::testing::ValuesIn(Places)),
                         FaultName);
INSTANTIATE_TEST_SUITE_P(Faults, SettingsSaveFaultTest,
                         ::testing::Combine(::testing::ValuesIn(Faults), ::testing::Bool(),
                                            ::testing::ValuesIn(SettingsPlaces)),
                         FaultName);

}  // namespace
