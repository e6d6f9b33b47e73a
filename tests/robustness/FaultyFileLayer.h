#pragma once

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <string>
#include <vector>

#include "platform/PosixFileLayer.h"

// The POSIX file layer, except that call number FailAt (counted from 1 over
// every call) fails with Errno. When Persistent, every later call of the
// same kind fails too, the way a full disk goes on refusing writes. Calls
// records each call with the file it concerns. RefuseNewFiles plays a folder
// that refuses new files; RefuseOwners a user saving a file of another user,
// whose new files are the user's own and who may not give them away.
class FaultyFileLayer : public FileLayer {
public:
    struct Call {
        std::string kind;
        std::string path;
        bool failed;
    };

    int FailAt = 0;
    int Errno = EIO;
    bool Persistent = false;
    bool RefuseNewFiles = false;
    bool RefuseOwners = false;
    std::vector<Call> Calls;

    // Starts counting afresh for the next operation.
    void Arm(int failAt, int error, bool persistent)
    {
        FailAt = failAt;
        Errno = error;
        Persistent = persistent;
        Calls.clear();
        failing_.clear();
    }

    // Whether a rename onto path went through.
    bool Replaced(const std::string& path) const { return Went("rename", path); }

    // Whether bytes were written to path itself, not to a new file.
    bool WrittenInPlace(const std::string& path) const { return Went("write", path); }

    int Open(const std::string& path, int flags, mode_t mode) override
    {
        if (Fails("open", path)) return -Errno;
        struct stat status {};
        if (RefuseNewFiles && (flags & O_CREAT) && posix_.Stat(path, &status) == -ENOENT) return -EACCES;
        int fd = posix_.Open(path, flags, mode);
        if (fd >= 0) names_[fd] = path;
        if (fd >= 0) made_[fd] = (flags & O_CREAT) != 0;
        return fd;
    }
    ssize_t Read(int fd, void* buffer, size_t size) override
    {
        return Fails("read", names_[fd]) ? -Errno : posix_.Read(fd, buffer, size);
    }
    ssize_t Write(int fd, const void* data, size_t size) override
    {
        return Fails("write", names_[fd]) ? -Errno : posix_.Write(fd, data, size);
    }
    int Fsync(int fd) override { return Fails("fsync", names_[fd]) ? -Errno : posix_.Fsync(fd); }
    int Fstat(int fd, struct stat* status) override
    {
        if (Fails("fstat", names_[fd])) return -Errno;
        int rc = posix_.Fstat(fd, status);
        if (rc == 0 && RefuseOwners && made_[fd]) status->st_uid += 1;
        return rc;
    }
    int Fchmod(int fd, mode_t mode) override
    {
        return Fails("fchmod", names_[fd]) ? -Errno : posix_.Fchmod(fd, mode);
    }
    // A failed close still releases the descriptor, as close does on Linux.
    int Fchown(int fd, uid_t owner, gid_t group) override
    {
        if (Fails("fchown", names_[fd])) return -Errno;
        return RefuseOwners ? -EPERM : posix_.Fchown(fd, owner, group);
    }
    int Ftruncate(int fd, off_t size) override
    {
        return Fails("ftruncate", names_[fd]) ? -Errno : posix_.Ftruncate(fd, size);
    }
    int Reserve(int fd, off_t size) override
    {
        return Fails("reserve", names_[fd]) ? -Errno : posix_.Reserve(fd, size);
    }
    int Close(int fd) override
    {
        bool fail = Fails("close", names_[fd]);
        names_.erase(fd);
        made_.erase(fd);
        int rc = posix_.Close(fd);
        return fail ? -Errno : rc;
    }
    int Stat(const std::string& path, struct stat* status) override
    {
        return Fails("stat", path) ? -Errno : posix_.Stat(path, status);
    }
    int Rename(const std::string& from, const std::string& to) override
    {
        return Fails("rename", to) ? -Errno : posix_.Rename(from, to);
    }
    int Unlink(const std::string& path) override
    {
        return Fails("unlink", path) ? -Errno : posix_.Unlink(path);
    }
    int ListFolder(const std::string& folder, std::vector<std::string>& names) override
    {
        return Fails("list", folder) ? -Errno : posix_.ListFolder(folder, names);
    }
    int Lstat(const std::string& path, struct stat* status) override
    {
        return Fails("lstat", path) ? -Errno : posix_.Lstat(path, status);
    }
    int ReadLink(const std::string& path, std::string& target) override
    {
        return Fails("readlink", path) ? -Errno : posix_.ReadLink(path, target);
    }
    int RenameNoReplace(const std::string& from, const std::string& to) override
    {
        return Fails("rename", to) ? -Errno : posix_.RenameNoReplace(from, to);
    }
    int Lock(int fd) override { return Fails("lock", names_[fd]) ? -Errno : posix_.Lock(fd); }
    int ListAttributes(const std::string& path, std::vector<std::string>& names) override
    {
        return Fails("listxattr", path) ? -Errno : posix_.ListAttributes(path, names);
    }
    int GetAttribute(const std::string& path, const std::string& name, std::string& value) override
    {
        return Fails("getxattr", path) ? -Errno : posix_.GetAttribute(path, name, value);
    }
    int SetAttribute(int fd, const std::string& name, const std::string& value) override
    {
        return Fails("setxattr", names_[fd]) ? -Errno : posix_.SetAttribute(fd, name, value);
    }

private:
    bool Went(const char* kind, const std::string& path) const
    {
        for (const Call& call : Calls)
            if (call.kind == kind && call.path == path && !call.failed) return true;
        return false;
    }

    bool Fails(const char* kind, const std::string& path)
    {
        bool fail = static_cast<int>(Calls.size()) + 1 == FailAt || (Persistent && failing_ == kind);
        if (fail) failing_ = kind;
        Calls.push_back({kind, path, fail});
        return fail;
    }

    PosixFileLayer posix_;
    std::map<int, std::string> names_;
    std::map<int, bool> made_;
    std::string failing_;
};
