#pragma once

#include <string>
#include <string_view>

#include "platform/FileError.h"
#include "platform/NativeName.h"

// "File_Open Error-53" and its kin: the operation's tag and the number, and
// under them the file's name and what went wrong.
inline std::u16string ErrorMessage(std::u16string_view tag, int number, std::string_view fileName) {
    std::string digits = std::to_string(number);
    std::u16string text = std::u16string(tag) + std::u16string(digits.begin(), digits.end());
    if (!fileName.empty()) text.append(u"\n").append(ReadableName(FromNativeName(fileName)));
    const std::u16string meaning = FileErrorText(number);
    if (!meaning.empty()) text.append(u"\n").append(meaning);
    return text;
}
