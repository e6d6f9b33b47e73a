/*
 * Loads espeak-ng on first use, initialises it once for the process, and speaks parts in
 * synchronous mode, so each piece of samples reaches the caller's sink from inside Synthesize on
 * the calling thread. Espeak resolves the library's functions once. LoadedSampleRate initialises
 * the library under a lock and keeps the sample rate as its sign of success, and Speak does
 * nothing until Initialise has succeeded. The sink reaches the callback OnSamples as the events'
 * user data.
 */
#include "speech/SpeechSynthesizer.h"

#include <mutex>
#include <string>

#include <espeak-ng/espeak_ng.h>

#include "platform/UnicodeCodec.h"
#include "speech/SharedLibrary.h"
#include "speech/SpeechLanguage.h"

namespace {

// Short pieces bring the first sound soon after the key.
constexpr int PieceMilliseconds = 40;

int OnSamples(short* wav, int count, espeak_EVENT* events)
{
    const auto* sink = static_cast<const SpeechSynthesizer::Samples*>(events->user_data);
    if (wav == nullptr || count <= 0 || sink == nullptr) {
        // Nothing to hand on; 0 lets synthesis go on.
        return 0;
    }
    // espeak-ng stops synthesising when the callback returns nonzero, so a sink that says stop
    // gives 1.
    return (*sink)(reinterpret_cast<const int16_t*>(wav), static_cast<size_t>(count)) ? 0 : 1;
}

// espeak-ng, loaded by the first page spoken.
struct EspeakFunctions {
    decltype(espeak_ng_InitializePath)* InitializePath = nullptr;
    decltype(espeak_ng_Initialize)* Initialize = nullptr;
    decltype(espeak_ng_ClearErrorContext)* ClearErrorContext = nullptr;
    decltype(espeak_ng_InitializeOutput)* InitializeOutput = nullptr;
    decltype(espeak_SetSynthCallback)* SetSynthCallback = nullptr;
    decltype(espeak_ng_GetSampleRate)* GetSampleRate = nullptr;
    decltype(espeak_ng_SetVoiceByName)* SetVoiceByName = nullptr;
    decltype(espeak_ng_Synthesize)* Synthesize = nullptr;

    bool Loaded() const
    {
        return InitializePath && Initialize && ClearErrorContext && InitializeOutput && SetSynthCallback
               && GetSampleRate && SetVoiceByName && Synthesize;
    }
};

const EspeakFunctions& Espeak()
{
    // Resolved once per process, the function-local static being initialised only once even across
    // threads; without the library every Resolve gives null and Loaded is false.
    static const EspeakFunctions functions = [] {
        using SharedLibrary::Resolve;
        void* library = SharedLibrary::Open("libespeak-ng.so.1");
        EspeakFunctions loaded;
        loaded.InitializePath = Resolve<decltype(espeak_ng_InitializePath)>(library, "espeak_ng_InitializePath");
        loaded.Initialize = Resolve<decltype(espeak_ng_Initialize)>(library, "espeak_ng_Initialize");
        loaded.ClearErrorContext =
            Resolve<decltype(espeak_ng_ClearErrorContext)>(library, "espeak_ng_ClearErrorContext");
        loaded.InitializeOutput =
            Resolve<decltype(espeak_ng_InitializeOutput)>(library, "espeak_ng_InitializeOutput");
        loaded.SetSynthCallback = Resolve<decltype(espeak_SetSynthCallback)>(library, "espeak_SetSynthCallback");
        loaded.GetSampleRate = Resolve<decltype(espeak_ng_GetSampleRate)>(library, "espeak_ng_GetSampleRate");
        loaded.SetVoiceByName = Resolve<decltype(espeak_ng_SetVoiceByName)>(library, "espeak_ng_SetVoiceByName");
        loaded.Synthesize = Resolve<decltype(espeak_ng_Synthesize)>(library, "espeak_ng_Synthesize");
        return loaded;
    }();
    return functions;
}

// espeak-ng keeps its state for the whole process and does not come back
// from espeak_ng_Terminate: it is loaded once, by the first synthesizer that
// succeeds, and stays until the process ends.
int LoadedSampleRate(std::mutex& mutex)
{
    // The rate doubles as the loaded flag: it stays 0 until every step below has succeeded, so a
    // failed call leaves the next one to start again.
    static int rate = 0;
    std::lock_guard lock(mutex);
    if (rate > 0) {
        return rate;
    }
    const EspeakFunctions& espeak = Espeak();
    if (!espeak.Loaded()) {
        return 0;
    }
    espeak.InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak.Initialize(&context);
    // The error context is released whatever the status.
    espeak.ClearErrorContext(&context);
    if (status != ENS_OK ||
        espeak.InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, PieceMilliseconds, nullptr) != ENS_OK) {
        return 0;
    }
    espeak.SetSynthCallback(OnSamples);
    rate = espeak.GetSampleRate();
    return rate;
}

}  // namespace

SpeechSynthesizer::~SpeechSynthesizer() = default;

SpeechFailure SpeechSynthesizer::Initialise()
{
    static std::mutex loading;
    if (!initialised_) {
        sampleRate_ = LoadedSampleRate(loading);
        // A per-instance flag over the process-wide rate: a synthesizer made after a success only
        // reads the kept rate.
        initialised_ = sampleRate_ > 0;
    }
    return initialised_ ? SpeechFailure::None : SpeechFailure::NoVoices;
}

SpeechFailure SpeechSynthesizer::Speak(const SpeechPart& part, const Samples& sink)
{
    if (!initialised_) {
        return SpeechFailure::NoVoices;
    }
    // A voice missing from the data fails only this part; Play goes on with the others.
    if (Espeak().SetVoiceByName(part.Voice.c_str()) != ENS_OK) {
        return SpeechFailure::NoVoice;
    }
    const std::string text = UnicodeCodec::EncodeUtf8(part.Text);
    // The sink travels as the events' user data, which the callback reads.
    void* userData = const_cast<Samples*>(&sink);
    // The size counts the terminating zero byte, and position 0 in characters starts at the
    // beginning; synchronous output means this returns only after the sink has had every piece or
    // said stop.
    const espeak_ng_STATUS status =
        Espeak().Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                             espeakCHARS_UTF8, nullptr, userData);
    return status == ENS_OK ? SpeechFailure::None : SpeechFailure::NoVoice;
}
