#pragma once

#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/types.h>

// The file calls that storage makes, behind one interface so that a test can
// make any single call fail. Every call returns what the POSIX call returns
// on success, and minus the errno value on failure.
class FileLayer {
public:
    virtual ~FileLayer() = default;

    virtual int Open(const std::string& path, int flags, mode_t mode) = 0;
    virtual ssize_t Read(int fd, void* buffer, size_t size) = 0;
    virtual ssize_t Write(int fd, const void* data, size_t size) = 0;
    virtual int Fsync(int fd) = 0;
    virtual int Fstat(int fd, struct stat* status) = 0;
    virtual int Fchmod(int fd, mode_t mode) = 0;
    virtual int Fchown(int fd, uid_t owner, gid_t group) = 0;
    virtual int Ftruncate(int fd, off_t size) = 0;
    // Reserves room for size bytes without changing the file's length.
    virtual int Reserve(int fd, off_t size) = 0;
    virtual int Close(int fd) = 0;
    virtual int Stat(const std::string& path, struct stat* status) = 0;
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    virtual int Unlink(const std::string& path) = 0;
    // The names in folder, without "." and "..".
    virtual int ListFolder(const std::string& folder, std::vector<std::string>& names) = 0;
};
