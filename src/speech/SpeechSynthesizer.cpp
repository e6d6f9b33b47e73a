#include "speech/SpeechSynthesizer.h"

#include <mutex>
#include <string>

#include <espeak-ng/espeak_ng.h>

#include "platform/UnicodeCodec.h"
#include "speech/SpeechLanguage.h"

namespace {

// Short pieces bring the first sound soon after the key.
constexpr int PieceMilliseconds = 40;

int OnSamples(short* wav, int count, espeak_EVENT* events)
{
    const auto* sink = static_cast<const SpeechSynthesizer::Samples*>(events->user_data);
    if (wav == nullptr || count <= 0 || sink == nullptr) {
        return 0;
    }
    return (*sink)(reinterpret_cast<const int16_t*>(wav), static_cast<size_t>(count)) ? 0 : 1;
}

// espeak-ng keeps its state for the whole process and does not come back
// from espeak_ng_Terminate: it is loaded once, by the first synthesizer that
// succeeds, and stays until the process ends.
int LoadedSampleRate(std::mutex& mutex)
{
    static int rate = 0;
    std::lock_guard lock(mutex);
    if (rate > 0) {
        return rate;
    }
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK ||
        espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, PieceMilliseconds, nullptr) != ENS_OK) {
        return 0;
    }
    espeak_SetSynthCallback(OnSamples);
    rate = espeak_ng_GetSampleRate();
    return rate;
}

}  // namespace

SpeechSynthesizer::~SpeechSynthesizer() = default;

SpeechFailure SpeechSynthesizer::Initialise()
{
    static std::mutex loading;
    if (!initialised_) {
        sampleRate_ = LoadedSampleRate(loading);
        initialised_ = sampleRate_ > 0;
    }
    return initialised_ ? SpeechFailure::None : SpeechFailure::NoVoices;
}

SpeechFailure SpeechSynthesizer::Speak(const SpeechPart& part, const Samples& sink)
{
    if (!initialised_) {
        return SpeechFailure::NoVoices;
    }
    if (espeak_ng_SetVoiceByName(part.Voice.c_str()) != ENS_OK) {
        return SpeechFailure::NoVoice;
    }
    const std::string text = UnicodeCodec::EncodeUtf8(part.Text);
    // The sink travels as the events' user data, which the callback reads.
    void* userData = const_cast<Samples*>(&sink);
    const espeak_ng_STATUS status =
        espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                             espeakCHARS_UTF8, nullptr, userData);
    return status == ENS_OK ? SpeechFailure::None : SpeechFailure::NoVoice;
}
