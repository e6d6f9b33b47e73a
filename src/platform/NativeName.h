#pragma once

#include <string>
#include <string_view>

// File names as the file system takes them (bytes, mostly UTF-8) and as the
// program holds them (UTF-16). A name's bytes that are no UTF-8, such as a
// Shift-JIS name unpacked from a Windows archive, are held one unit each
// (IsEscapedByte), so that the name opens and saves under its exact bytes.
std::string NativeName(std::u16string_view name);
std::u16string FromNativeName(std::string_view name);

// Whether a unit of a held name stands for a byte that is no UTF-8.
bool IsEscapedByte(char32_t unit);

// The name as a person reads it: each run of bytes that are no UTF-8 is
// read in the code page of Windows file names (932).
std::u16string ReadableName(std::u16string_view name);
