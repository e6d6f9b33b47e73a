#include "platform/PosixFileLayer.h"

#include <cerrno>
#include <cstdio>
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
// close is not retried on EINTR: the descriptor is gone either way on Linux.
int PosixFileLayer::Close(int fd) { return Result(::close(fd)); }
int PosixFileLayer::Stat(const std::string& path, struct stat* status) {
    return Result(::stat(path.c_str(), status));
}
int PosixFileLayer::Rename(const std::string& from, const std::string& to) {
    return Result(::rename(from.c_str(), to.c_str()));
}
int PosixFileLayer::Unlink(const std::string& path) { return Result(::unlink(path.c_str())); }
