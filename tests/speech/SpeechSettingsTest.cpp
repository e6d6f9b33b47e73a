/*
 * Checks that SpeechSettings keeps the speak-in-practice choice in a Speech.ini file of its own in
 * the folder it is given, without touching Default.ini. With no folder, it keeps the choice only
 * in memory. Each test gets a fresh folder, which the destructor removes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "speech/SpeechSettings.h"

namespace {

namespace fs = std::filesystem;

class SpeechSettingsTest : public testing::Test {
protected:
    SpeechSettingsTest()
    {
        // The process id keeps concurrent runs of the test binary apart; tests within one process
        // reuse the name, which is safe because each destructor removes the folder.
        folder = fs::temp_directory_path() / ("speech-settings-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    ~SpeechSettingsTest() override { fs::remove_all(folder); }

    std::u16string Folder() const { return folder.u16string(); }
    std::string Read(const char* name) const
    {
        std::ifstream file(folder / name, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    fs::path folder;
};

TEST_F(SpeechSettingsTest, TheChoiceIsOffUntilSwitchedAndKeptInAFileOfItsOwn)
{
    std::ofstream(folder / "Default.ini", std::ios::binary) << "[DefaultFont]\r\nName=x\r\n";
    SpeechSettings settings(Folder());
    EXPECT_FALSE(settings.SpeakInPractice());
    // Reading the default must not create the file; only a change writes it.
    EXPECT_FALSE(fs::exists(folder / "Speech.ini"));

    ASSERT_TRUE(settings.SetSpeakInPractice(true));
    EXPECT_EQ(Read("Speech.ini"), "[Speech]\r\nSpeakInPractice=1\r\n");
    EXPECT_EQ(Read("Default.ini"), "[DefaultFont]\r\nName=x\r\n");
    // A second instance reads from disk, so this proves the value was written and not just held in
    // the first object.
    EXPECT_TRUE(SpeechSettings(Folder()).SpeakInPractice());

    ASSERT_TRUE(settings.SetSpeakInPractice(false));
    EXPECT_FALSE(SpeechSettings(Folder()).SpeakInPractice());
}

TEST_F(SpeechSettingsTest, WithoutAFolderTheChoiceLastsWhileTheProgramRuns)
{
    SpeechSettings settings(u"");
    // With an empty folder, nothing can be written, so the setter returns false, yet the object
    // still holds the new value.
    EXPECT_FALSE(settings.SetSpeakInPractice(true));
    EXPECT_TRUE(settings.SpeakInPractice());
}

}  // namespace
