#include "storage/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/FileLayer.h"
#include "platform/RunError.h"
#include "storage/AtomicFileInPlace.h"
#include "storage/AtomicFileSteps.h"
#include "storage/AtomicFileTemp.h"

namespace {

using AtomicFileSteps::Fail;

// The folders that refuse a new file but may hold a writable one, and a
// folder path too long for the temporary name.
bool RefusesNewFiles(int result) { return result == -EACCES || result == -EPERM || result == -ENAMETOOLONG; }

// Creates this process's temporary file for target. A file of that name can
// only be a leftover of a killed process that had the same number.
int CreateTemp(FileLayer& files, const std::string& temp) {
    int fd = files.Open(temp, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd != -EEXIST) return fd;
    files.Unlink(temp);
    return files.Open(temp, O_WRONLY | O_CREAT | O_EXCL, 0666);
}

// Whether the temporary file now has the owner and the group of old. A file
// shared in a group must stay its owner's, and writable by its group. Only a
// file that needs another owner asks for one: file systems without owners
// refuse every change.
bool KeepOwner(FileLayer& files, int fd, const struct stat& old, const std::string& target) {
    struct stat made {};
    int rc = files.Fstat(fd, &made);
    if (rc < 0) Fail(rc, target);
    if (made.st_uid == old.st_uid && made.st_gid == old.st_gid) return true;
    rc = files.Fchown(fd, old.st_uid, old.st_gid);
    // EINVAL: an owner that this user namespace cannot name.
    if (rc == -EPERM || rc == -EINVAL || rc == -EOPNOTSUPP || rc == -ENOSYS) return false;
    if (rc < 0) Fail(rc, target);
    return true;
}

// Writes, gives the mode (after the owner, which clears set-id bits), syncs
// and closes; fd is -1 once closed.
void WriteTemp(FileLayer& files, int& fd, const std::string& bytes, mode_t mode, const std::string& target) {
    AtomicFileSteps::WriteAll(files, fd, bytes, target);
    if (mode != 0) {
        int rc = files.Fchmod(fd, mode);
        if (rc < 0) Fail(rc, target);
    }
    int rc = files.Fsync(fd);
    if (rc < 0) Fail(rc, target);
    rc = files.Close(fd);
    fd = -1;
    if (rc < 0) Fail(rc, target);
}

void SyncFolder(FileLayer& files, const std::string& target) {
    std::string folder = AtomicFileSteps::FolderOf(target);
    int fd = files.Open(folder, O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0) Fail(fd, folder);
    int rc = files.Fsync(fd);
    files.Close(fd);
    // Some file systems cannot sync a folder; the rename stands regardless.
    if (rc < 0 && rc != -EINVAL) Fail(rc, folder);
}

}  // namespace

namespace AtomicFile {

std::string ReadWhole(FileLayer& files, const std::string& path) {
    AtomicFileTemp::RemoveLeftovers(files, AtomicFileSteps::ResolvedTarget(path));
    // Without O_NONBLOCK a pipe would block the open until a writer came.
    int fd = files.Open(path, O_RDONLY | O_NONBLOCK, 0);
    if (fd < 0) Fail(fd, path);
    struct stat status {};
    int rc = files.Fstat(fd, &status);
    // A folder, a pipe or a device is no file: a device may never end.
    if (rc < 0 || !S_ISREG(status.st_mode)) {
        files.Close(fd);
        if (rc < 0) Fail(rc, path);
        throw RunError(ErrorNumber::PathFileAccess);
    }
    // Read straight into the result; the size is a first guess only, since
    // the file may change while it is read.
    std::string bytes(static_cast<size_t>(std::max<off_t>(status.st_size, 0)) + 1, '\0');
    size_t done = 0;
    for (;;) {
        if (done == bytes.size()) bytes.resize(bytes.size() * 2);
        ssize_t n = files.Read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            files.Close(fd);
            Fail(n, path);
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    files.Close(fd);
    bytes.resize(done);
    return bytes;
}

std::string ReadWholeOrEmpty(FileLayer& files, const std::string& path) {
    struct stat status {};
    int rc = files.Stat(path, &status);
    if (rc == -ENOENT) return {};
    return ReadWhole(files, path);
}

void Replace(FileLayer& files, const std::string& path, const std::string& bytes) {
    std::string target = AtomicFileSteps::ResolvedTarget(path);
    struct stat old {};
    int statResult = files.Stat(target, &old);
    bool exists = statResult == 0;
    // Renaming over a pipe or a device would put a plain file in its place.
    if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0))
        throw RunError(ErrorNumber::PathFileAccess);
    if (!exists && statResult != -ENOENT) Fail(statResult, target);
    // The rename needs only the folder's permission; a file its user may not
    // write must not be replaced for that.
    if (exists && ::access(target.c_str(), W_OK) != 0) Fail(-errno, target);

    AtomicFileTemp::RemoveLeftovers(files, target);
    std::string temp = AtomicFileTemp::NameFor(target, ::getpid());
    int fd = CreateTemp(files, temp);
    if (fd < 0 && exists && RefusesNewFiles(fd))
        return AtomicFileInPlace::Overwrite(files, target, bytes, old.st_size);
    if (fd < 0) Fail(fd, target);
    bool ownerKept = true;
    try {
        if (exists) ownerKept = KeepOwner(files, fd, old, target);
        if (ownerKept) {
            WriteTemp(files, fd, bytes, exists ? old.st_mode & 07777 : 0, target);
            int rc = files.Rename(temp, target);
            if (rc < 0) Fail(rc, target);
        }
    } catch (...) {
        if (fd >= 0) files.Close(fd);
        files.Unlink(temp);
        throw;
    }
    if (!ownerKept) {
        files.Close(fd);
        files.Unlink(temp);
        return AtomicFileInPlace::Overwrite(files, target, bytes, old.st_size);
    }
    SyncFolder(files, target);
}

}  // namespace AtomicFile
