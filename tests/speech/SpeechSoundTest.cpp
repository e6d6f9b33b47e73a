/*
 * Tests the speech path. SpeechSynthesizer turns a SpeechPart into 16-bit samples passed piece by
 * piece to a callback. SpeechPlayer plays a SpeechPlan on its own thread through a SoundOutput it
 * gets from a factory, and reports failures through a second callback. The synthesizer tests
 * measure the samples they collect. The player tests swap in BufferOutput, whose Shared block
 * records every call under a mutex, because the player's thread writes it while the test reads it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <unistd.h>
#include <vector>

#include "speech/SoundOutput.h"
#include "speech/SpeechLanguage.h"
#include "speech/SpeechPlayer.h"
#include "speech/SpeechSynthesizer.h"

namespace {

using namespace std::chrono_literals;

// Seconds is the sample count over the rate; Rms and Peak are fractions of 32768, so full scale is
// 1.0.
struct Heard {
    double Seconds = 0;
    double Rms = 0;   // of the samples above the silence, as a share of full scale
    double Peak = 0;
};

// The RMS is the square root of the mean square over every sample, silent ones included, and empty
// input gives 0 instead of a division by zero. Example: 8000 samples at 16000 Hz give 0.5 s, and a
// peak sample of -16384 gives Peak 0.5.
Heard Measure(const std::vector<int16_t>& samples, int rate)
{
    Heard heard;
    heard.Seconds = static_cast<double>(samples.size()) / rate;
    double sum = 0;
    for (int16_t s : samples) {
        sum += double(s) * s;
        // Dividing by 32768 maps the most negative sample, -32768, to exactly 1.0.
        heard.Peak = std::max(heard.Peak, std::abs(double(s)) / 32768);
    }
    heard.Rms = samples.empty() ? 0 : std::sqrt(sum / samples.size()) / 32768;
    return heard;
}

struct WordCase {
    const char* Name;
    std::u16string Page;
};

class SpeakingIntoABuffer : public testing::TestWithParam<WordCase> {};

TEST_P(SpeakingIntoABuffer, GivesAWordsLengthOfAudibleSound)
{
    SpeechSynthesizer synthesizer;
    ASSERT_EQ(synthesizer.Initialise(), SpeechFailure::None);
    // BookHasKana is true; each word must come out as a single part, which the next line checks,
    // so the whole page is spoken in one call.
    const SpeechPlan plan = ChooseSpeech(GetParam().Page, true);
    ASSERT_EQ(plan.Parts.size(), 1u);
    std::vector<int16_t> samples;
    // The sink appends every piece and returns true, which the stop test below shows means "go
    // on".
    const auto keep = [&](const int16_t* piece, size_t count) {
        samples.insert(samples.end(), piece, piece + count);
        return true;
    };
    ASSERT_EQ(synthesizer.Speak(plan.Parts[0], keep), SpeechFailure::None);
    const Heard heard = Measure(samples, synthesizer.SampleRate());
    EXPECT_GE(heard.Seconds, 0.3);
    EXPECT_LE(heard.Seconds, 2.0);
    // Speech at a level a person hears, and not clipped throughout.
    EXPECT_GT(heard.Rms, 0.02);
    EXPECT_LT(heard.Rms, 0.7);
    EXPECT_GT(heard.Peak, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Words, SpeakingIntoABuffer,
                         testing::Values(WordCase{"apple", u"apple"}, WordCase{"ringo", u"りんご"}),
                         [](const testing::TestParamInfo<WordCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(SpeechSynthesizer, StopsWhenTheSinkSaysSo)
{
    SpeechSynthesizer synthesizer;
    ASSERT_EQ(synthesizer.Initialise(), SpeechFailure::None);
    size_t pieces = 0;
    // The sink counts pieces and returns false on the second, so exactly two calls may happen; the
    // long sentence gives more than two pieces if the stop were ignored.
    synthesizer.Speak({"en", u"to take something for granted, again and again and again"},
                      [&](const int16_t*, size_t) { return ++pieces < 2; });
    EXPECT_EQ(pieces, 2u);
}

TEST(SpeechSynthesizer, MissingDataIsAFailureNotACrash)
{
    // In a process of its own, as the data once loaded stays loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style re-runs the test binary for the child, so no voice data is loaded in it
    // yet. The child exits 0 only if both Initialise and Speak return NoVoices, exits 1 otherwise,
    // and exits 2 if mkdtemp fails; any code but 0 fails the test.
    EXPECT_EXIT(
        {
            // An existing folder without the data: one that is not there
            // would leave espeak-ng to look in its own place instead.
            char folder[] = "/tmp/no-voices-XXXXXX";
            if (mkdtemp(folder) == nullptr) {
                std::exit(2);
            }
            setenv("ESPEAK_DATA_PATH", folder, 1);
            SpeechSynthesizer synthesizer;
            const bool refused = synthesizer.Initialise() == SpeechFailure::NoVoices &&
                                 synthesizer.Speak({"en", u"apple"}, [](const int16_t*, size_t) {
                                     return true;
                                 }) == SpeechFailure::NoVoices;
            rmdir(folder);
            std::exit(refused ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// A sound output that keeps what it is given, and can be told to refuse
// opening or to play at the pace of a real device.
class BufferOutput : public SoundOutput {
public:
    // Lives in the fixture and outlives each BufferOutput the player creates, so the counts add up
    // across pages. OpenResult is what every Open returns, and RealTime makes Write sleep for as
    // long as the samples last.
    struct Shared {
        std::mutex Mutex;
        std::vector<int16_t> Samples;
        int Opened = 0;
        int Drained = 0;
        int Flushed = 0;
        SpeechFailure OpenResult = SpeechFailure::None;
        bool RealTime = false;
        int Rate = 0;
    };
    explicit BufferOutput(Shared& shared) : shared_(shared) {}
    // Keeps the rate for Write's pacing and for the tests that turn sample counts into seconds.
    SpeechFailure Open(int rate) override
    {
        std::lock_guard lock(shared_.Mutex);
        ++shared_.Opened;
        shared_.Rate = rate;
        return shared_.OpenResult;
    }
    bool Write(const int16_t* samples, size_t count) override
    {
        {
            std::lock_guard lock(shared_.Mutex);
            shared_.Samples.insert(shared_.Samples.end(), samples, samples + count);
        }
        // Sleeps outside the lock, so the test can read Shared while a write is playing. Example:
        // 1600 samples at 16000 Hz sleep 100000 µs.
        if (shared_.RealTime) {
            std::this_thread::sleep_for(std::chrono::microseconds(count * 1000000 / shared_.Rate));
        }
        return true;
    }
    void Drain(const std::function<bool()>& going) override
    {
        std::lock_guard lock(shared_.Mutex);
        // Counts a drain only while going() still returns true, so a drain reached after Stop
        // leaves Drained at zero.
        shared_.Drained += going() ? 1 : 0;
    }
    void Flush() override { std::lock_guard lock(shared_.Mutex); ++shared_.Flushed; }
    void Close() override {}

private:
    Shared& shared_;
};

// The members are declared in this order so that shared, failureMutex and failures are built
// before player and destroyed after it, since the player's callbacks capture this and use them
// from its thread.
struct PlayerFixture : testing::Test {
    BufferOutput::Shared shared;
    std::mutex failureMutex;
    std::vector<SpeechFailure> failures;
    SpeechPlayer player{[this] { return std::make_unique<BufferOutput>(shared); },
                        [this](SpeechFailure f) {
                            std::lock_guard lock(failureMutex);
                            failures.push_back(f);
                        }};

    // Polls every 5 ms until the limit passes, and returns whether the player fell silent, so a
    // hang fails the test instead of blocking it.
    bool WaitQuiet(std::chrono::milliseconds limit = 5s)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (player.IsSpeaking() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(5ms);
        }
        return !player.IsSpeaking();
    }
};

TEST_F(PlayerFixture, SpeaksEveryPartOfAPageAndDrainsIt)
{
    // The plan holds an English part and a Japanese part, yet one Open and one Drain are expected:
    // both parts go through a single output.
    player.Speak(ChooseSpeech(u"apple りんご", true));
    EXPECT_TRUE(player.IsSpeaking());
    ASSERT_TRUE(WaitQuiet());
    std::lock_guard lock(shared.Mutex);
    EXPECT_EQ(shared.Opened, 1);
    EXPECT_EQ(shared.Drained, 1);
    // Both words together must give more than 0.6 s of samples.
    EXPECT_GT(static_cast<double>(shared.Samples.size()) / shared.Rate, 0.6);
    EXPECT_TRUE(failures.empty());
}

TEST_F(PlayerFixture, StopEndsThePageAtOnceAndDropsWhatWasNotHeard)
{
    // Paced writes keep the thread busy far longer than 300 ms, so Stop lands in the middle of the
    // page.
    shared.RealTime = true;
    player.Speak(ChooseSpeech(u"to take something for granted, and to take it again and again", false));
    std::this_thread::sleep_for(300ms);
    const auto stopped = std::chrono::steady_clock::now();
    // IsSpeaking must be false as soon as Stop returns, while the Flush may come later from the
    // thread, so the loop waits up to 1 s for it.
    player.Stop();
    EXPECT_FALSE(player.IsSpeaking());
    // The thread lets go of the output within a piece or two.
    while (true) {
        {
            std::lock_guard lock(shared.Mutex);
            if (shared.Flushed == 1) {
                break;
            }
        }
        ASSERT_LT(std::chrono::steady_clock::now() - stopped, 1s) << "the output was not flushed";
        std::this_thread::sleep_for(5ms);
    }
    std::lock_guard lock(shared.Mutex);
    EXPECT_EQ(shared.Drained, 0);
    // About 0.3 s had played before Stop; the 1.5 s bound allows for the pieces already in flight,
    // but not for the rest of the sentence.
    EXPECT_LT(static_cast<double>(shared.Samples.size()) / shared.Rate, 1.5);
}

TEST_F(PlayerFixture, NoSoundServerIsReportedOnceAndTheNextPageTriesAgain)
{
    // Only the first page's Open fails. The failure callback must fire just once, and the second
    // page must open again (Opened is 2) and produce samples.
    shared.OpenResult = SpeechFailure::NoSoundServer;
    player.Speak(ChooseSpeech(u"apple", false));
    ASSERT_TRUE(WaitQuiet());
    shared.OpenResult = SpeechFailure::None;
    player.Speak(ChooseSpeech(u"pear", false));
    ASSERT_TRUE(WaitQuiet());
    std::lock_guard lock(failureMutex);
    EXPECT_EQ(failures, std::vector<SpeechFailure>{SpeechFailure::NoSoundServer});
    EXPECT_EQ(shared.Opened, 2);
    EXPECT_FALSE(shared.Samples.empty());
}

TEST_F(PlayerFixture, APageWithNothingToSayOpensNoSound)
{
    // For kanji alone in a kana book the plan has no parts, so the player must not open the output
    // at all.
    player.Speak(ChooseSpeech(u"林檎", true));
    ASSERT_TRUE(WaitQuiet());
    EXPECT_EQ(shared.Opened, 0);
}

}  // namespace
