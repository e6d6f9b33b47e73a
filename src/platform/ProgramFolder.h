#pragma once

#include <string>

// The separator of folders in a file name on this platform.
#ifdef _WIN32
inline constexpr char16_t PlatformSeparator = u'\\';
#else
inline constexpr char16_t PlatformSeparator = u'/';
#endif

// The folder that holds the running program, without a trailing separator
// (except for the root folder itself).
std::u16string ProgramFolder();
