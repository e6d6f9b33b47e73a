/*
 * Converts settings values between their text forms and booleans or numbers. Every number is
 * parsed by ToNumber, which takes an optional sign and up to twelve digits and checks the range
 * each caller gives. ToBool tries the two words first, ignoring letter case, then any number that
 * fits in 32 bits.
 */
#include "storage/SettingsValues.h"

#include <limits>

namespace {

std::optional<int64_t> ToNumber(std::u16string_view text, int64_t low, int64_t high) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    // Twelve digits keep value * 10 far from overflowing int64, and an empty or sign-only text
    // such as "-" fails here; blanks fail at the digit check, so " 5" never converts.
    if (i == text.size() || text.size() - i > 12) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
        value = value * 10 + (text[i] - u'0');
    }
    // The range is checked after the sign is applied, so "-32768" fits int16 while "32768" does
    // not.
    if (negative) value = -value;
    if (value < low || value > high) return std::nullopt;
    return value;
}

bool SameWord(std::u16string_view text, std::u16string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only the text is folded, and only A to Z, so word must be lower case; "TRUE" matches,
        // full-width letters do not.
        char16_t c = text[i] >= u'A' && text[i] <= u'Z' ? text[i] - u'A' + u'a' : text[i];
        if (c != word[i]) return false;
    }
    return true;
}

}  // namespace

namespace SettingsValues {

std::u16string FromBool(bool value) { return value ? u"True" : u"False"; }

// to_string gives only ASCII digits and a minus sign, so widening each byte gives the same text in
// UTF-16.
std::u16string FromNumber(int64_t value) {
    std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

std::optional<bool> ToBool(std::u16string_view text) {
    if (SameWord(text, u"true")) return true;
    if (SameWord(text, u"false")) return false;
    // A number counts as a boolean only within int32, so "5000000000" is neither true nor false.
    auto number = ToNumber(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!number) return std::nullopt;
    return *number != 0;
}

std::optional<int16_t> ToInt16(std::u16string_view text) {
    auto number = ToNumber(text, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    if (!number) return std::nullopt;
    return static_cast<int16_t>(*number);
}

std::optional<int32_t> ToInt32(std::u16string_view text) {
    auto number = ToNumber(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!number) return std::nullopt;
    return static_cast<int32_t>(*number);
}

}  // namespace SettingsValues
