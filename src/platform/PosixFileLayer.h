/*
 * Declares the running program's FileLayer, which overrides every call, including those the base
 * class gives defaults for file systems without links, locks or attributes.
 */
#pragma once

#include "platform/FileLayer.h"

// The file layer of the running program: the POSIX calls themselves.
class PosixFileLayer : public FileLayer {
public:
    // Adds O_CLOEXEC to flags and retries while interrupted; returns the descriptor or -errno.
    int Open(const std::string& path, int flags, mode_t mode) override;
    ssize_t Read(int fd, void* buffer, size_t size) override;
    ssize_t Write(int fd, const void* data, size_t size) override;
    int Fsync(int fd) override;
    int Fstat(int fd, struct stat* status) override;
    int Fchmod(int fd, mode_t mode) override;
    int Fchown(int fd, uid_t owner, gid_t group) override;
    int Ftruncate(int fd, off_t size) override;
    int Reserve(int fd, off_t size) override;
    int Close(int fd) override;
    int Stat(const std::string& path, struct stat* status) override;
    int Rename(const std::string& from, const std::string& to) override;
    int Unlink(const std::string& path) override;
    int ListFolder(const std::string& folder, std::vector<std::string>& names) override;
    int Lstat(const std::string& path, struct stat* status) override;
    int ReadLink(const std::string& path, std::string& target) override;
    // Tries renameat2 with RENAME_NOREPLACE, then a link and unlink, then the base class's Lstat
    // check before Rename.
    int RenameNoReplace(const std::string& from, const std::string& to) override;
    // Fails at once with a negative errno when another open file holds the lock.
    int Lock(int fd) override;
    int ListAttributes(const std::string& path, std::vector<std::string>& names) override;
    int GetAttribute(const std::string& path, const std::string& name, std::string& value) override;
    int SetAttribute(int fd, const std::string& name, const std::string& value) override;
};
