#pragma once

#include <cerrno>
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

    // What a file system without symbolic links, locks or extended
    // attributes gives; the real layer overrides them all.
    // The link itself, not what it points to.
    virtual int Lstat(const std::string& path, struct stat* status) { return Stat(path, status); }
    virtual int ReadLink(const std::string& /*path*/, std::string& /*target*/) { return -EINVAL; }
    // A rename that fails with -EEXIST rather than replace a file at to.
    virtual int RenameNoReplace(const std::string& from, const std::string& to) {
        struct stat status {};
        return Lstat(to, &status) == 0 ? -EEXIST : Rename(from, to);
    }
    // An exclusive lock on the open file that nobody else holds, without waiting.
    virtual int Lock(int /*fd*/) { return 0; }
    // Extended attributes (ACLs among them) of the file path names.
    virtual int ListAttributes(const std::string& /*path*/, std::vector<std::string>& names) {
        names.clear();
        return 0;
    }
    virtual int GetAttribute(const std::string& /*path*/, const std::string& /*name*/, std::string& /*value*/) {
        return -ENODATA;
    }
    virtual int SetAttribute(int /*fd*/, const std::string& /*name*/, const std::string& /*value*/) {
        return -ENOTSUP;
    }
};
