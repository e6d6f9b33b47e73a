/*
 * Carries out each FileLayer call with the matching Linux system call and turns a failure into the
 * negative errno the interface promises. Calls that a signal can interrupt (open, read, write,
 * flock) are repeated on EINTR. Calls that fill a buffer of unknown size (readlink, listxattr,
 * getxattr) size it first, or grow it, and ask again. RenameNoReplace falls back from renameat2 to
 * a hard link, then to the base class's check-then-rename.
 */
#include "platform/PosixFileLayer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Turns a POSIX return of -1 into -errno and passes any other value through unchanged, so 0 or a
// byte count stays as it is. It reads errno, so it must run right after the call.
template <typename T>
T Result(T value) {
    return value < 0 ? static_cast<T>(-errno) : value;
}

}  // namespace

int PosixFileLayer::Open(const std::string& path, int flags, mode_t mode) {
    int fd;
    // O_CLOEXEC keeps the descriptor from leaking into any program this one starts.
    do fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return Result(fd);
}

ssize_t PosixFileLayer::Read(int fd, void* buffer, size_t size) {
    ssize_t n;
    do n = ::read(fd, buffer, size);
    while (n < 0 && errno == EINTR);
    return Result(n);
}

ssize_t PosixFileLayer::Write(int fd, const void* data, size_t size) {
    ssize_t n;
    do n = ::write(fd, data, size);
    while (n < 0 && errno == EINTR);
    return Result(n);
}

int PosixFileLayer::Fsync(int fd) { return Result(::fsync(fd)); }
int PosixFileLayer::Fstat(int fd, struct stat* status) { return Result(::fstat(fd, status)); }
int PosixFileLayer::Fchmod(int fd, mode_t mode) { return Result(::fchmod(fd, mode)); }
int PosixFileLayer::Fchown(int fd, uid_t owner, gid_t group) { return Result(::fchown(fd, owner, group)); }
int PosixFileLayer::Ftruncate(int fd, off_t size) { return Result(::ftruncate(fd, size)); }
int PosixFileLayer::Reserve(int fd, off_t size) {
    // FALLOC_FL_KEEP_SIZE reserves blocks from offset 0 to size while the length that stat reports
    // stays the same.
    return Result(::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size));
}
// close is not retried on EINTR: the descriptor is gone either way on Linux.
int PosixFileLayer::Close(int fd) { return Result(::close(fd)); }
int PosixFileLayer::Stat(const std::string& path, struct stat* status) {
    return Result(::stat(path.c_str(), status));
}
int PosixFileLayer::Rename(const std::string& from, const std::string& to) {
    return Result(::rename(from.c_str(), to.c_str()));
}
int PosixFileLayer::Unlink(const std::string& path) { return Result(::unlink(path.c_str())); }

int PosixFileLayer::ListFolder(const std::string& folder, std::vector<std::string>& names) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return -errno;
    names.clear();
    // readdir returns null both at the end and on error, so errno is cleared before each call and
    // read after the loop to tell the two apart.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
        errno = 0;
    }
    int error = errno;
    ::closedir(dir);
    return error ? -error : 0;
}

int PosixFileLayer::Lstat(const std::string& path, struct stat* status) {
    return Result(::lstat(path.c_str(), status));
}

int PosixFileLayer::ReadLink(const std::string& path, std::string& target) {
    std::string buffer(256, '\0');
    for (;;) {
        ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) return -errno;
        // A result that fills the buffer may have been cut short, and readlink does not say so.
        // Only a shorter result is known to be complete; otherwise the buffer doubles from 256 and
        // the call repeats.
        if (static_cast<size_t>(n) < buffer.size()) {
            target.assign(buffer.data(), static_cast<size_t>(n));
            return 0;
        }
        buffer.resize(buffer.size() * 2);
    }
}

int PosixFileLayer::RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // EINVAL or ENOSYS means the file system or kernel lacks the flag; any other error is final.
    if (errno != EINVAL && errno != ENOSYS) return -errno;
    // A file system without the flag: a hard link is made only where no
    // file is, and one without links gets the check and the rename.
    if (::link(from.c_str(), to.c_str()) == 0) return Result(::unlink(from.c_str()));
    if (errno == EEXIST) return -EEXIST;
    return FileLayer::RenameNoReplace(from, to);
}

int PosixFileLayer::Lock(int fd) {
    int rc;
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting.
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc < 0 && errno == EINTR);
    return Result(rc);
}

// The list and a value may grow between the call that sizes them and the
// one that fills them; ERANGE asks again.
int PosixFileLayer::ListAttributes(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    for (;;) {
        ssize_t size = ::listxattr(path.c_str(), nullptr, 0);
        if (size < 0) return -errno;
        std::string list(static_cast<size_t>(size), '\0');
        ssize_t n = size == 0 ? 0 : ::listxattr(path.c_str(), list.data(), list.size());
        if (n < 0 && errno == ERANGE) continue;
        if (n < 0) return -errno;
        // The list holds names that each end in a NUL byte. A last name without one still counts
        // up to n, and empty pieces are skipped.
        for (size_t at = 0; at < static_cast<size_t>(n);) {
            size_t end = list.find('\0', at);
            if (end == std::string::npos) end = static_cast<size_t>(n);
            if (end > at) names.emplace_back(list, at, end - at);
            at = end + 1;
        }
        return 0;
    }
}

int PosixFileLayer::GetAttribute(const std::string& path, const std::string& name, std::string& value) {
    for (;;) {
        ssize_t size = ::getxattr(path.c_str(), name.c_str(), nullptr, 0);
        if (size < 0) return -errno;
        value.assign(static_cast<size_t>(size), '\0');
        ssize_t n = size == 0 ? 0 : ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        if (n < 0 && errno == ERANGE) continue;
        if (n < 0) return -errno;
        // The second call may return fewer bytes than the first reported, so the value is cut to
        // what was read.
        value.resize(static_cast<size_t>(n));
        return 0;
    }
}

int PosixFileLayer::SetAttribute(int fd, const std::string& name, const std::string& value) {
    return Result(::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0));
}
