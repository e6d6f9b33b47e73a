#pragma once

#include <string>

class FileLayer;

// Whole-file reads and replacements. Failures throw RunError with the file
// error number.
namespace AtomicFile {

// Removes first what killed saves of the file left behind.
std::string ReadWhole(FileLayer& files, const std::string& path);

// A missing file reads as nothing.
std::string ReadWholeOrEmpty(FileLayer& files, const std::string& path);

// Writes bytes to a new file beside path with the old file's owner, group
// and mode, syncs it, renames it over path and syncs the folder. Until the
// rename the old file stays as it was, and no temporary file outlives a
// failure. Where no new file can be made, or the new file could not keep
// the owner and the group, a writable file is written over in place
// instead. A file without any write permission bit is refused (75), as a
// read-only file is.
void Replace(FileLayer& files, const std::string& path, const std::string& bytes);

}  // namespace AtomicFile
