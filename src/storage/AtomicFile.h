#pragma once

#include <string>

class FileLayer;

// Whole-file reads and replacements. Failures throw RunError with the file
// error number.
namespace AtomicFile {

std::string ReadWhole(FileLayer& files, const std::string& path);

// A missing file reads as nothing.
std::string ReadWholeOrEmpty(FileLayer& files, const std::string& path);

// Writes bytes to a new file beside path, syncs it, renames it over path and
// syncs the folder. Until the rename the old file stays as it was, and no
// temporary file outlives a failure. A file without any write permission
// bit is refused (75), as a read-only file is.
void Replace(FileLayer& files, const std::string& path, const std::string& bytes);

}  // namespace AtomicFile
