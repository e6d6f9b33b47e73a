#include "storage/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <unistd.h>

#include "platform/FileError.h"
#include "platform/FileLayer.h"
#include "platform/RunError.h"

namespace {

[[noreturn]] void Fail(long result, const std::string& path) {
    throw RunError(FileErrorNumber(static_cast<int>(-result), path));
}

std::string FolderOf(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Replacing a symbolic link would cut it; the file it points to is replaced.
std::string ResolvedTarget(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string TempName(const std::string& target) {
    std::string::size_type slash = target.find_last_of('/');
    std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::random_device random;
    return folder + "." + base + "." + std::to_string(::getpid()) + "-" +
           std::to_string(random() % 1000000) + ".tmp";
}

void WriteAll(FileLayer& files, int fd, const std::string& bytes, const std::string& path) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = files.Write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) Fail(n, path);
        if (n == 0) throw RunError(ErrorNumber::DiskFull);
        done += static_cast<size_t>(n);
    }
}

void SyncFolder(FileLayer& files, const std::string& target) {
    std::string folder = FolderOf(target);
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
    std::string target = ResolvedTarget(path);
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

    std::string temp;
    int fd = -EEXIST;
    // A name already taken (a leftover of a crash, another writer) is skipped.
    for (int attempt = 0; attempt < 8 && fd == -EEXIST; ++attempt) {
        temp = TempName(target);
        fd = files.Open(temp, O_WRONLY | O_CREAT | O_EXCL, 0666);
    }
    if (fd < 0) Fail(fd, target);
    try {
        WriteAll(files, fd, bytes, target);
        if (exists) {
            int rc = files.Fchmod(fd, old.st_mode & 07777);
            if (rc < 0) Fail(rc, target);
        }
        int rc = files.Fsync(fd);
        if (rc < 0) Fail(rc, target);
        rc = files.Close(fd);
        fd = -1;
        if (rc < 0) Fail(rc, target);
        rc = files.Rename(temp, target);
        if (rc < 0) Fail(rc, target);
    } catch (...) {
        if (fd >= 0) files.Close(fd);
        files.Unlink(temp);
        throw;
    }
    SyncFolder(files, target);
}

}  // namespace AtomicFile
