#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The settings file's value forms: "True"/"False" and plain decimal numbers.
// Reading also takes the words in any letter case and numbers as booleans
// (0 false, any other true); the empty text never converts.
namespace SettingsValues {

std::u16string FromBool(bool value);
std::u16string FromNumber(int64_t value);

std::optional<bool> ToBool(std::u16string_view text);
std::optional<int16_t> ToInt16(std::u16string_view text);
std::optional<int32_t> ToInt32(std::u16string_view text);

}  // namespace SettingsValues
