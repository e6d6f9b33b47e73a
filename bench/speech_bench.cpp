// From the word to speak to the first samples the sound server has taken,
// with espeak-ng and PulseAudio as F9 uses them: what the program itself
// adds to the time before the first sound. Needs a sound server (PulseAudio
// or PipeWire); bench/speech_figures starts one with a null sink and runs
// this program against it.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "speech/PulseSoundOutput.h"
#include "speech/SpeechLanguage.h"
#include "speech/SpeechPlayer.h"

namespace {

using Clock = std::chrono::steady_clock;

// The server's output, noting when it took the first piece of a page.
class TimedOutput : public PulseSoundOutput {
public:
    explicit TimedOutput(std::atomic<Clock::rep>& firstWrite) : firstWrite_(firstWrite) {}
    bool Write(const int16_t* samples, size_t count) override
    {
        const bool written = PulseSoundOutput::Write(samples, count);
        Clock::rep none = 0;
        firstWrite_.compare_exchange_strong(none, Clock::now().time_since_epoch().count());
        return written;
    }

private:
    std::atomic<Clock::rep>& firstWrite_;
};

bool ServerThere()
{
    PulseSoundOutput probe;
    return probe.Open(22050) == SpeechFailure::None;
}

// The first F9 of a program: espeak-ng is loaded on the way.
void BM_FirstPageToTheServer(benchmark::State& state, const char16_t* page)
{
    if (!ServerThere()) {
        state.SkipWithError("no sound server");
        return;
    }
    std::atomic<Clock::rep> firstWrite{0};
    std::atomic<bool> failed{false};
    SpeechPlayer player([&] { return std::make_unique<TimedOutput>(firstWrite); },
                        [&](SpeechFailure) { failed = true; });
    const SpeechPlan plan = ChooseSpeech(page, true);
    for (auto _ : state) {
        firstWrite = 0;
        const Clock::time_point start = Clock::now();
        player.Speak(plan);
        while (firstWrite == 0 && !failed) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const Clock::time_point first{Clock::duration(firstWrite.load())};
        state.SetIterationTime(std::chrono::duration<double>(first - start).count());
        player.Stop();
        // The speaking thread lets go of the stopped page within a piece,
        // which a slow server can stretch: the next page waits outside the
        // measured time.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    if (failed) {
        state.SkipWithError("the sound server refused the page");
    }
}

}  // namespace

// espeak-ng stays loaded once loaded: the first case alone shows the cold
// start, and comes first.
BENCHMARK_CAPTURE(BM_FirstPageToTheServer, english_cold, u"to take something for granted")
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPageToTheServer, english, u"to take something for granted")
    ->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPageToTheServer, japanese, u"りんごを食べる")
    ->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
