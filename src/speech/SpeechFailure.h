#pragma once

// Why a page could not be heard; the window part words it for the user.
enum class SpeechFailure {
    None,
    NoVoices,       // espeak-ng's data is missing or unreadable
    NoVoice,        // the data lacks the voice of the page's language
    NoSoundServer,  // no PulseAudio or PipeWire server to play to
    SoundFailed,    // the server broke off while playing
};
