#pragma once

#include <string>
#include <sys/types.h>

#include "storage/FileIdentity.h"

class FileLayer;

// Writing over an existing file in its place, for the saves that cannot
// replace it: a folder that refuses new files, or a file whose owner a new
// file could not keep. This is not atomic: a crash in the middle leaves a
// mix of old and new. Room is reserved before the first byte changes, and a
// write that fails puts the old bytes back where it still can.
namespace AtomicFileInPlace {

// Writes bytes over the file at path of oldSize bytes, truncates it to them
// and syncs it. A file that cannot be read is refused, as its old bytes could
// not be put back. Failures throw RunError with the file error number.
// Returns the identity of the file as written.
FileIdentity Overwrite(FileLayer& files, const std::string& path, const std::string& bytes, off_t oldSize);

}  // namespace AtomicFileInPlace
