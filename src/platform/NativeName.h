#pragma once

#include <string>
#include <string_view>

// File names as the file system takes them (UTF-8 bytes) and as the program
// holds them (UTF-16). Bytes that are no UTF-8 read as U+FFFD.
std::string NativeName(std::u16string_view name);
std::u16string FromNativeName(std::string_view name);
