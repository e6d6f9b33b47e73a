#pragma once

#include <string>
#include <sys/types.h>

class FileLayer;

// Steps that the whole-file writes share.
namespace AtomicFileSteps {

// Throws RunError with the file error number of a failed call's result.
[[noreturn]] void Fail(long result, const std::string& path);

// Writes all of bytes at fd's offset; a short write goes on where it ended.
void WriteAll(FileLayer& files, int fd, const std::string& bytes, const std::string& path);

std::string FolderOf(const std::string& path);

// Replacing a symbolic link would cut it; the file it points to is replaced,
// or made where a link points to no file yet.
std::string ResolvedTarget(FileLayer& files, const std::string& path);

// The mode a new file gets: what creating it would give, so that the
// temporary file can stay its owner's alone while it is written.
mode_t NewFileMode(FileLayer& files, const std::string& folder);

}  // namespace AtomicFileSteps
