#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "speech/SpeechFailure.h"

// Where the samples of one page go: opened for each page spoken, written
// piece by piece, then drained to the end or flushed when stopped. Used
// from the speaking thread alone.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // 16-bit mono samples at the given rate.
    virtual SpeechFailure Open(int sampleRate) = 0;
    virtual bool Write(const int16_t* samples, size_t count) = 0;
    // Waits until what was written has been heard, or until going says
    // the page was stopped, which it asks a few times a second.
    virtual void Drain(const std::function<bool()>& going) = 0;
    // Drops what was written and not yet heard.
    virtual void Flush() = 0;
    virtual void Close() = 0;
};
