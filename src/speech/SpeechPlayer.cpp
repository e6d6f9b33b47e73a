/*
 * Runs one speaking thread that waits for a plan left by Speak, plays it through a synthesizer and
 * a fresh sound output, and waits again. Speak, Stop and the destructor each bump generation_
 * under the mutex, and Play checks its own copy against it at every piece, so any of them ends the
 * page being played.
 */
#include "speech/SpeechPlayer.h"

#include "speech/SoundOutput.h"
#include "speech/SpeechSynthesizer.h"

// thread_ is declared last, so every member that Run touches is built before the thread starts.
SpeechPlayer::SpeechPlayer(OutputFactory makeOutput, FailureReport report)
    : makeOutput_(std::move(makeOutput)), report_(std::move(report)), thread_([this] { Run(); })
{
}

SpeechPlayer::~SpeechPlayer()
{
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
        // Dropping the waiting plan and bumping the generation stops a page in play, so join does
        // not wait for it to end.
        next_.reset();
        ++generation_;
    }
    wake_.notify_one();
    thread_.join();
}

void SpeechPlayer::Speak(SpeechPlan plan)
{
    {
        std::lock_guard lock(mutex_);
        next_ = std::move(plan);
        ++generation_;
        speaking_ = true;
    }
    wake_.notify_one();
}

void SpeechPlayer::Stop()
{
    std::lock_guard lock(mutex_);
    next_.reset();
    // No notify is needed: the thread is either waiting for a plan, now gone, or playing one that
    // will see the new generation.
    ++generation_;
    speaking_ = false;
}

void SpeechPlayer::Run()
{
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return ending_ || next_.has_value(); });
        if (ending_) {
            break;
        }
        const SpeechPlan plan = std::move(*next_);
        next_.reset();
        // Read under the same lock as the plan, so any later Speak or Stop counts as newer.
        const unsigned generation = generation_;
        lock.unlock();
        Play(plan, generation);
        lock.lock();
        // After a newer Speak, speaking_ stays true for its plan; a Stop has already cleared it.
        if (Current(generation) && !next_) {
            speaking_ = false;
        }
    }
    lock.unlock();
    synthesizer_.reset();
}

void SpeechPlayer::Play(const SpeechPlan& plan, unsigned generation)
{
    if (plan.Parts.empty()) {
        return;
    }
    bool reported = false;
    const auto fail = [&](SpeechFailure failure) {
        // Only the first failure of a page is reported, and none once the page has been replaced
        // or stopped.
        if (!reported && Current(generation) && report_) {
            reported = true;
            report_(failure);
        }
    };
    if (!synthesizer_) {
        synthesizer_ = std::make_unique<SpeechSynthesizer>();
    }
    if (const SpeechFailure failure = synthesizer_->Initialise(); failure != SpeechFailure::None) {
        return fail(failure);
    }
    const std::unique_ptr<SoundOutput> output = makeOutput_();
    if (const SpeechFailure failure = output->Open(synthesizer_->SampleRate());
        failure != SpeechFailure::None) {
        return fail(failure);
    }
    bool broken = false;
    const SpeechSynthesizer::Samples sink = [&](const int16_t* samples, size_t count) {
        // Returning false makes the synthesizer stop as soon as the page is no longer current.
        if (!Current(generation)) {
            return false;
        }
        broken = !output->Write(samples, count);
        return !broken;
    };
    for (const SpeechPart& part : plan.Parts) {
        const SpeechFailure failure = synthesizer_->Speak(part, sink);
        if (!Current(generation) || broken) {
            break;
        }
        if (failure != SpeechFailure::None) {
            // A missing voice leaves the other parts of the page to be said.
            fail(failure);
        }
    }
    if (broken) {
        fail(SpeechFailure::SoundFailed);
    } else if (Current(generation)) {
        output->Drain([&] { return Current(generation); });
    }
    if (!broken && !Current(generation)) {
        output->Flush();
    }
    output->Close();
}
