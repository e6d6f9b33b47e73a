#pragma once

#include <string>
#include <string_view>
#include <vector>

// A run of a page's text with the espeak-ng voice that reads it.
struct SpeechPart {
    std::string Voice;
    std::u16string Text;

    bool operator==(const SpeechPart&) const = default;
};

// What F9 does with a page: its runs in order, and whether some of its
// letters could not be read (Han characters in a book that holds kana,
// where they are Japanese kanji the voices would call "Chinese letter").
struct SpeechPlan {
    std::vector<SpeechPart> Parts;
    bool Unreadable = false;
};

// Chooses the language of every run of a page by its script: Latin is
// English unless letters only another language uses name that one; kana
// is Japanese with the kanji left out; Hangul Korean; Cyrillic Russian;
// Han without kana on the page Mandarin, unless the book holds kana.
// Digits, blanks and punctuation stay with the run they stand in.
SpeechPlan ChooseSpeech(std::u16string_view pageText, bool bookHasKana);

// Whether a text holds hiragana or katakana (also half-width).
bool HasKana(std::u16string_view text);
