#pragma once

#include <optional>
#include <string>

// Whether practice speaks each new leaf (Shift+F9), kept in a file of its
// own in the settings folder, "Speech.ini", so that "Default.ini" keeps only
// its own keys. Read on first use; without a settings folder the choice
// lasts as long as the program runs.
class SpeechSettings {
public:
    explicit SpeechSettings(std::u16string settingsFolder);

    bool SpeakInPractice();
    // Returns whether the choice was written to the file.
    bool SetSpeakInPractice(bool speak);

    std::u16string FileName() const;

private:
    std::u16string settingsFolder_;
    std::optional<bool> speakInPractice_;
};
