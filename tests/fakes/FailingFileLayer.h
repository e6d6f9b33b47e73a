/*
 * Wraps the POSIX file layer so a test can make one chosen call fail. Each override first records
 * its name in Calls. The call whose running count equals FailAt returns minus Errno without
 * reaching the real layer (close still reaches it). Every other call, including those after the
 * failure, goes to the real layer. With FailAt at 0 no count ever matches, since counting starts
 * at 1.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/PosixFileLayer.h"

// The POSIX file layer, except that call number FailAt (counted from 1 over
// every call) fails with Errno. Calls records the names of the calls made.
class FailingFileLayer : public FileLayer {
public:
    // 0 means no call fails, because the first call is counted as 1.
    int FailAt = 0;
    int Errno = 5;  // EIO
    // Grows by one entry per call, the failing one included, and is never cleared here.
    std::vector<std::string> Calls;

    int Open(const std::string& path, int flags, mode_t mode) override
    {
        // A failed open returns before opening, so no descriptor exists for the test to close.
        return Fails("open") ? -Errno : posix_.Open(path, flags, mode);
    }
    ssize_t Read(int fd, void* buffer, size_t size) override
    {
        return Fails("read") ? -Errno : posix_.Read(fd, buffer, size);
    }
    ssize_t Write(int fd, const void* data, size_t size) override
    {
        return Fails("write") ? -Errno : posix_.Write(fd, data, size);
    }
    int Fsync(int fd) override { return Fails("fsync") ? -Errno : posix_.Fsync(fd); }
    int Fstat(int fd, struct stat* status) override
    {
        return Fails("fstat") ? -Errno : posix_.Fstat(fd, status);
    }
    int Fchmod(int fd, mode_t mode) override { return Fails("fchmod") ? -Errno : posix_.Fchmod(fd, mode); }
    int Fchown(int fd, uid_t owner, gid_t group) override
    {
        return Fails("fchown") ? -Errno : posix_.Fchown(fd, owner, group);
    }
    int Ftruncate(int fd, off_t size) override { return Fails("ftruncate") ? -Errno : posix_.Ftruncate(fd, size); }
    int Reserve(int fd, off_t size) override { return Fails("reserve") ? -Errno : posix_.Reserve(fd, size); }
    // A failed close still releases the descriptor, as close does on Linux.
    int Close(int fd) override
    {
        // The call is counted before the real close, which runs whether or not this call is the
        // one that fails.
        bool fail = Fails("close");
        int rc = posix_.Close(fd);
        return fail ? -Errno : rc;
    }
    int Stat(const std::string& path, struct stat* status) override
    {
        return Fails("stat") ? -Errno : posix_.Stat(path, status);
    }
    int Rename(const std::string& from, const std::string& to) override
    {
        return Fails("rename") ? -Errno : posix_.Rename(from, to);
    }
    int Unlink(const std::string& path) override
    {
        return Fails("unlink") ? -Errno : posix_.Unlink(path);
    }
    int ListFolder(const std::string& folder, std::vector<std::string>& names) override
    {
        return Fails("list") ? -Errno : posix_.ListFolder(folder, names);
    }
    int Lstat(const std::string& path, struct stat* status) override
    {
        return Fails("lstat") ? -Errno : posix_.Lstat(path, status);
    }
    int ReadLink(const std::string& path, std::string& target) override
    {
        return Fails("readlink") ? -Errno : posix_.ReadLink(path, target);
    }
    int RenameNoReplace(const std::string& from, const std::string& to) override
    {
        // Shares the name "rename" with Rename, so Calls does not tell the two apart, though each
        // still counts toward FailAt.
        return Fails("rename") ? -Errno : posix_.RenameNoReplace(from, to);
    }
    int Lock(int fd) override { return Fails("lock") ? -Errno : posix_.Lock(fd); }
    int ListAttributes(const std::string& path, std::vector<std::string>& names) override
    {
        return Fails("listxattr") ? -Errno : posix_.ListAttributes(path, names);
    }
    int GetAttribute(const std::string& path, const std::string& name, std::string& value) override
    {
        return Fails("getxattr") ? -Errno : posix_.GetAttribute(path, name, value);
    }
    int SetAttribute(int fd, const std::string& name, const std::string& value) override
    {
        return Fails("setxattr") ? -Errno : posix_.SetAttribute(fd, name, value);
    }

private:
    // Each call counts. With FailAt 3, a save doing open, fstat, write gets -5 from write under
    // the default Errno, and any later calls pass through.
    bool Fails(const char* call)
    {
        Calls.push_back(call);
        return static_cast<int>(Calls.size()) == FailAt;
    }

    // Does the real work for every call that is not failed.
    PosixFileLayer posix_;
};
