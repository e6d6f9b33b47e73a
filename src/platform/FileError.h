#pragma once

#include <string>

// The run time's classic number for a failed file operation. path is the
// file the operation named: a missing file is told apart from a missing
// folder by looking at the folder that should hold it.
int FileErrorNumber(int errnoValue, const std::string& path);

// What the failure of that number means to a user, in plain Japanese, for
// the numbers file operations give; empty for any other.
std::u16string FileErrorText(int number);
