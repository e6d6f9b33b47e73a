#pragma once

#include <string>

// The run time's classic number for a failed file operation. path is the
// file the operation named: a missing file is told apart from a missing
// folder by looking at the folder that should hold it.
int FileErrorNumber(int errnoValue, const std::string& path);
