#include "speech/PulseSoundOutput.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <pulse/simple.h>

namespace {

// The server starts playing once this much has been written, and holds no
// more than the target ahead, so that the first sound comes soon and a stop
// is heard soon.
constexpr unsigned StartMilliseconds = 20;
constexpr unsigned TargetMilliseconds = 400;

}  // namespace

PulseSoundOutput::~PulseSoundOutput() { Close(); }

SpeechFailure PulseSoundOutput::Open(int sampleRate)
{
    Close();
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16LE;
    spec.rate = static_cast<uint32_t>(sampleRate);
    spec.channels = 1;
    const auto bytes = [&](unsigned milliseconds) {
        return static_cast<uint32_t>(sampleRate) * 2 * milliseconds / 1000;
    };
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength = bytes(TargetMilliseconds);
    buffer.prebuf = bytes(StartMilliseconds);
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    int error = 0;
    stream_ = pa_simple_new(nullptr, "カード綴", PA_STREAM_PLAYBACK, nullptr, "speech", &spec,
                            nullptr, &buffer, &error);
    return stream_ != nullptr ? SpeechFailure::None : SpeechFailure::NoSoundServer;
}

bool PulseSoundOutput::Write(const int16_t* samples, size_t count)
{
    int error = 0;
    return stream_ != nullptr && pa_simple_write(stream_, samples, count * 2, &error) == 0;
}

void PulseSoundOutput::Drain(const std::function<bool()>& going)
{
    if (stream_ == nullptr) {
        return;
    }
    // The server's own drain cannot be broken off: it is left for the last
    // few milliseconds, which also start a page shorter than the start.
    constexpr pa_usec_t Step = 20000;
    int error = 0;
    while (going()) {
        const pa_usec_t left = pa_simple_get_latency(stream_, &error);
        if (left == static_cast<pa_usec_t>(-1) || left <= Step) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::min(left - Step, Step)));
    }
    if (going()) {
        pa_simple_drain(stream_, &error);
    }
}

void PulseSoundOutput::Flush()
{
    int error = 0;
    if (stream_ != nullptr) {
        pa_simple_flush(stream_, &error);
    }
}

void PulseSoundOutput::Close()
{
    if (stream_ != nullptr) {
        pa_simple_free(stream_);
        stream_ = nullptr;
    }
}
