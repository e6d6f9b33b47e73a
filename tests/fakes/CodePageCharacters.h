#pragma once

#include <string>

#include "platform/AnsiCodec.h"

// Every character the code page holds, in the order of its bytes; line ends
// left out when a test puts the characters into page texts.
inline std::u16string EveryCodePageCharacter(bool withLineEnds = true)
{
    AnsiCodec codec;
    std::u16string all;
    auto take = [&](const std::string& bytes) {
        std::u16string one = codec.Decode(bytes);
        const bool lineEnd = one.size() == 1 && (one[0] == u'\r' || one[0] == u'\n');
        // A lone lead byte decodes to the character that keeps it, which is no
        // character of the code page.
        const bool strayByte = one.size() == 1 && one[0] >= AnsiCodec::StrayByteBase + 0x80
                               && one[0] <= AnsiCodec::StrayByteBase + 0xFF;
        if (one.size() == 1 && one[0] != u'\uFFFD' && !strayByte && (withLineEnds || !lineEnd)) {
            all += one;
        }
    };
    for (int b = 0; b < 256; ++b) {
        take(std::string(1, static_cast<char>(b)));
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            take(std::string{static_cast<char>(lead), static_cast<char>(trail)});
        }
    }
    return all;
}
