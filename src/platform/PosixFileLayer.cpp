#include "platform/PosixFileLayer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

template <typename T>
T Result(T value) {
    return value < 0 ? static_cast<T>(-errno) : value;
}

}  // namespace

int PosixFileLayer::Open(const std::string& path, int flags, mode_t mode) {
    int fd;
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
