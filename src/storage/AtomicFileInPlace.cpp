#include "storage/AtomicFileInPlace.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/FileLayer.h"
#include "platform/RunError.h"
#include "storage/AtomicFile.h"
#include "storage/AtomicFileSteps.h"

namespace {

using AtomicFileSteps::Fail;

// Best effort: the failure that brought us here is the one reported.
void PutBack(FileLayer& files, const std::string& path, const std::string& old) {
    int fd = files.Open(path, O_WRONLY, 0);
    if (fd < 0) return;
    try {
        AtomicFileSteps::WriteAll(files, fd, old, path);
        files.Ftruncate(fd, static_cast<off_t>(old.size()));
        files.Fsync(fd);
    } catch (const RunError&) {
    }
    files.Close(fd);
}

void Reserve(FileLayer& files, int fd, size_t size, const std::string& path) {
    int rc = files.Reserve(fd, static_cast<off_t>(size));
    // Without reservations the writes find out about a full disk themselves.
    if (rc < 0 && rc != -EOPNOTSUPP && rc != -ENOSYS) Fail(rc, path);
}

}  // namespace

namespace AtomicFileInPlace {

FileIdentity Overwrite(FileLayer& files, const std::string& path, const std::string& bytes, off_t oldSize) {
    // Kept to put back after a failure: a file that cannot be read now is
    // not written over without that net.
    std::string old = AtomicFile::ReadWhole(files, path);
    int fd = files.Open(path, O_WRONLY, 0);
    if (fd < 0) Fail(fd, path);
    bool changing = false;
    try {
        if (static_cast<off_t>(bytes.size()) > oldSize) Reserve(files, fd, bytes.size(), path);
        changing = true;
        AtomicFileSteps::WriteAll(files, fd, bytes, path);
        if (static_cast<off_t>(bytes.size()) < oldSize) {
            int rc = files.Ftruncate(fd, static_cast<off_t>(bytes.size()));
            if (rc < 0) Fail(rc, path);
        }
        // From here the file reads as the new bytes; a failed sync is still
        // reported, and the book stays marked as changed.
        changing = false;
        int rc = files.Fsync(fd);
        if (rc < 0) Fail(rc, path);
        struct stat written {};
        rc = files.Fstat(fd, &written);
        if (rc < 0) Fail(rc, path);
        rc = files.Close(fd);
        fd = -1;
        if (rc < 0) Fail(rc, path);
        return FileIdentity::Of(written);
    } catch (...) {
        if (fd >= 0) files.Close(fd);
        if (changing) PutBack(files, path, old);
        throw;
    }
}

}  // namespace AtomicFileInPlace
