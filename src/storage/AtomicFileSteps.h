#pragma once

#include <string>

class FileLayer;

// Steps that the whole-file writes share.
namespace AtomicFileSteps {

// Throws RunError with the file error number of a failed call's result.
[[noreturn]] void Fail(long result, const std::string& path);

// Writes all of bytes at fd's offset; a short write goes on where it ended.
void WriteAll(FileLayer& files, int fd, const std::string& bytes, const std::string& path);

std::string FolderOf(const std::string& path);

// Replacing a symbolic link would cut it; the file it points to is replaced.
std::string ResolvedTarget(const std::string& path);

}  // namespace AtomicFileSteps
