#include "speech/PulseSoundOutput.h"

#include <chrono>
#include <thread>

#include <pulse/simple.h>

#include "speech/SharedLibrary.h"

namespace {

// The server starts playing once this much has been written, and holds no
// more than the target ahead, so that the first sound comes soon and a stop
// is heard soon.
constexpr unsigned StartMilliseconds = 20;
constexpr unsigned TargetMilliseconds = 400;

// The sound server's client, loaded by the first page spoken.
struct PulseFunctions {
    decltype(pa_simple_new)* New = nullptr;
    decltype(pa_simple_write)* Write = nullptr;
    decltype(pa_simple_get_latency)* GetLatency = nullptr;
    decltype(pa_simple_drain)* Drain = nullptr;
    decltype(pa_simple_flush)* Flush = nullptr;
    decltype(pa_simple_free)* Free = nullptr;

    bool Loaded() const { return New && Write && GetLatency && Drain && Flush && Free; }
};

const PulseFunctions& Pulse()
{
    static const PulseFunctions functions = [] {
        using SharedLibrary::Resolve;
        void* library = SharedLibrary::Open("libpulse-simple.so.0");
        PulseFunctions loaded;
        loaded.New = Resolve<decltype(pa_simple_new)>(library, "pa_simple_new");
        loaded.Write = Resolve<decltype(pa_simple_write)>(library, "pa_simple_write");
        loaded.GetLatency = Resolve<decltype(pa_simple_get_latency)>(library, "pa_simple_get_latency");
        loaded.Drain = Resolve<decltype(pa_simple_drain)>(library, "pa_simple_drain");
        loaded.Flush = Resolve<decltype(pa_simple_flush)>(library, "pa_simple_flush");
        loaded.Free = Resolve<decltype(pa_simple_free)>(library, "pa_simple_free");
        return loaded;
    }();
    return functions;
}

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
    if (!Pulse().Loaded()) {
        return SpeechFailure::NoSoundServer;
    }
    int error = 0;
    stream_ = Pulse().New(nullptr, "カード綴", PA_STREAM_PLAYBACK, nullptr, "speech", &spec,
                            nullptr, &buffer, &error);
    return stream_ != nullptr ? SpeechFailure::None : SpeechFailure::NoSoundServer;
}

bool PulseSoundOutput::Write(const int16_t* samples, size_t count)
{
    int error = 0;
    return stream_ != nullptr && Pulse().Write(stream_, samples, count * 2, &error) == 0;
}

void PulseSoundOutput::Drain(const std::function<bool()>& going)
{
    if (stream_ == nullptr) {
        return;
    }
    // The server's own drain cannot be broken off, so the wait is ours: the
    // latency now is how long until the last sample is heard. It holds the
    // sink's own latency, which a null sink keeps however little is left,
    // so it is read once rather than watched going down.
    using Clock = std::chrono::steady_clock;
    constexpr auto Step = std::chrono::milliseconds(20);
    int error = 0;
    const pa_usec_t left = Pulse().GetLatency(stream_, &error);
    if (left != static_cast<pa_usec_t>(-1)) {
        const Clock::time_point heard = Clock::now() + std::chrono::microseconds(left);
        while (going() && Clock::now() + Step < heard) {
            std::this_thread::sleep_for(Step);
        }
    }
    if (going()) {
        Pulse().Drain(stream_, &error);
    }
}

void PulseSoundOutput::Flush()
{
    int error = 0;
    if (stream_ != nullptr) {
        Pulse().Flush(stream_, &error);
    }
}

void PulseSoundOutput::Close()
{
    if (stream_ != nullptr) {
        Pulse().Free(stream_);
        stream_ = nullptr;
    }
}
