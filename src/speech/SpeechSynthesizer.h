#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "speech/SpeechFailure.h"

struct SpeechPart;

// espeak-ng synthesising into the caller's hands, a short piece of 16-bit
// mono samples at a time. espeak-ng keeps its state for the whole process:
// one synthesizer speaking at a time. Nothing is loaded before the first
// Initialise, which the first page to speak calls, and what it loads stays.
class SpeechSynthesizer {
public:
    // Returns false to stop the synthesis.
    using Samples = std::function<bool(const int16_t* samples, size_t count)>;

    SpeechSynthesizer() = default;
    SpeechSynthesizer(const SpeechSynthesizer&) = delete;
    SpeechSynthesizer& operator=(const SpeechSynthesizer&) = delete;
    ~SpeechSynthesizer();

    // Loads espeak-ng's data (from $ESPEAK_DATA_PATH when set) unless it
    // is loaded already; tries again after a failure.
    SpeechFailure Initialise();
    int SampleRate() const { return sampleRate_; }

    // Hands the part's sound to sink until it is all said or sink says stop.
    SpeechFailure Speak(const SpeechPart& part, const Samples& sink);

private:
    bool initialised_ = false;
    int sampleRate_ = 0;
};
