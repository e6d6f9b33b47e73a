#pragma once

#include <string>

// "File_Open Error-53" and its kin: the operation's tag and the number.
inline std::u16string ErrorMessage(std::u16string_view tag, int number) {
    std::string digits = std::to_string(number);
    return std::u16string(tag) + std::u16string(digits.begin(), digits.end());
}
