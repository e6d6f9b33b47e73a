#pragma once

#include <string>
#include <sys/stat.h>
#include <sys/types.h>

#include "storage/FileIdentity.h"

class FileLayer;

// Whole-file reads and replacements. Failures throw RunError with the file
// error number.
namespace AtomicFile {

// The largest file read whole: a book of 32766 long pages stays far below.
inline constexpr off_t MaxReadBytes = off_t{1} << 30;

// Removes first what killed saves of the file left behind. A file larger
// than MaxReadBytes, or one that memory cannot hold, gives 7.
// read, when given, becomes the identity of the file that was read.
std::string ReadWhole(FileLayer& files, const std::string& path, FileIdentity* read = nullptr);

// A missing file reads as nothing.
std::string ReadWholeOrEmpty(FileLayer& files, const std::string& path);

// A replacement made ready: the new bytes written and synced to a new file
// beside the file, which has the old file's owner, group, mode, ACL and
// extended attributes. Where a new file cannot carry all that, or the file
// has other hard links, or its folder refuses new files, the bytes are kept
// to be written over the file in place instead. Until Commit the old file
// stays as it was; a Pending dropped without Commit leaves no trace. A link
// is followed to the file it points to, which is made when it is missing.
// A file without any write permission bit is refused (75), as a read-only
// file is.
class Pending {
public:
    // With mustBeNew, Commit fails (75) rather than replace a file that
    // appeared at path since.
    Pending(FileLayer& files, const std::string& path, std::string bytes, bool mustBeNew = false);
    ~Pending();
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;

    // Puts the new file in place: a rename, or the write in place.
    void Commit();
    // Makes the rename last. A folder that cannot be read or synced is no
    // failure: the file itself is in place.
    void SyncFolder();
    // After Commit: the identity of the file as written.
    const FileIdentity& Written() const { return written_; }

private:
    void Prepare(bool exists, const struct stat& old);
    void Abandon();

    FileLayer& files_;
    std::string target_;
    std::string bytes_;
    std::string temp_;
    int fd_ = -1;
    bool inPlace_ = false;
    bool mustBeNew_ = false;
    off_t oldSize_ = 0;
    FileIdentity written_;
};

// Prepare, commit and sync one file.
void Replace(FileLayer& files, const std::string& path, const std::string& bytes);

}  // namespace AtomicFile
