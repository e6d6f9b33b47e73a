#pragma once

#include "speech/SoundOutput.h"

struct pa_simple;

// The desktop's sound server (PulseAudio, or PipeWire through its PulseAudio
// service), through the blocking simple API, which suits a thread of its
// own. A server that is not there answers at once.
class PulseSoundOutput : public SoundOutput {
public:
    ~PulseSoundOutput() override;
    SpeechFailure Open(int sampleRate) override;
    bool Write(const int16_t* samples, size_t count) override;
    void Drain(const std::function<bool()>& going) override;
    void Flush() override;
    void Close() override;

private:
    pa_simple* stream_ = nullptr;
};
