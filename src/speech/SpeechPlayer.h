#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "speech/SpeechFailure.h"
#include "speech/SpeechLanguage.h"

class SoundOutput;
class SpeechSynthesizer;

// Speaks pages on a thread of its own, so that the caller never waits for
// the synthesiser or the sound server: Speak and Stop only leave a word for
// that thread. espeak-ng is loaded there, at the first page spoken. A new
// page stops the one being spoken.
class SpeechPlayer {
public:
    using OutputFactory = std::function<std::unique_ptr<SoundOutput>()>;
    // Called on the speaking thread, at most once for each page.
    using FailureReport = std::function<void(SpeechFailure)>;

    SpeechPlayer(OutputFactory makeOutput, FailureReport report);
    ~SpeechPlayer();
    SpeechPlayer(const SpeechPlayer&) = delete;
    SpeechPlayer& operator=(const SpeechPlayer&) = delete;

    void Speak(SpeechPlan plan);
    void Stop();
    // From the word to speak until the last sample is heard or stopped.
    bool IsSpeaking() const { return speaking_; }

private:
    void Run();
    void Play(const SpeechPlan& plan, unsigned generation);
    bool Current(unsigned generation) const { return generation_ == generation; }

    OutputFactory makeOutput_;
    FailureReport report_;
    std::unique_ptr<SpeechSynthesizer> synthesizer_;  // made and used on the thread
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<SpeechPlan> next_;
    bool ending_ = false;
    std::atomic<unsigned> generation_{0};
    std::atomic<bool> speaking_{false};
    std::thread thread_;
};
