/*
 * Keeps the one speech choice in memory once read, and reads and writes it through clsINI in
 * Speech.ini.
 */
#include "speech/SpeechSettings.h"

#include "storage/clsINI.h"

namespace {

constexpr char16_t Section[] = u"Speech";
constexpr char16_t Entry[] = u"SpeakInPractice";

}  // namespace

SpeechSettings::SpeechSettings(std::u16string settingsFolder)
    : settingsFolder_(std::move(settingsFolder))
{
}

std::u16string SpeechSettings::FileName() const
{
    if (settingsFolder_.empty()) {
        return {};
    }
    std::u16string name = settingsFolder_;
    // A folder "settings" gives "settings/Speech.ini"; one that already ends in a slash gets no
    // second one.
    if (name.back() != u'/') {
        name += u'/';
    }
    return name + u"Speech.ini";
}

bool SpeechSettings::SpeakInPractice()
{
    if (!speakInPractice_) {
        bool speak = false;
        if (!settingsFolder_.empty()) {
            clsINI ini;
            ini.FileName = FileName();
            // Any stored value other than "1" reads as false.
            speak = ini.ReadINI(Section, Entry) == u"1";
        }
        speakInPractice_ = speak;
    }
    return *speakInPractice_;
}

bool SpeechSettings::SetSpeakInPractice(bool speak)
{
    // Cached first, so the choice holds for this run even when there is no file to write it to.
    speakInPractice_ = speak;
    if (settingsFolder_.empty()) {
        return false;
    }
    clsINI ini;
    ini.FileName = FileName();
    return ini.WriteINI(Section, Entry, speak ? u"1" : u"0");
}
