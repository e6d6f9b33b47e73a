/*
 * Open gives out descriptors from 1000 upward and keys them in open_, which keeps each one's path,
 * folder flag and read offset. Read, Write, Ftruncate and Fstat look up the descriptor, then reach
 * the bytes in Files through its stored path. Renaming or unlinking a path therefore changes what
 * later calls on a descriptor that is already open will see. The sync, chmod, chown and reserve
 * calls only check that the descriptor is open.
 */
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <string>
#include <vector>

#include "platform/FileLayer.h"

// Files held in memory by name, so that a fuzzer reads and writes through the
// same calls as on disk without touching it. Any folder exists and syncs.
class MemoryFileLayer : public FileLayer {
public:
    std::map<std::string, std::string> Files;

    int Open(const std::string& path, int flags, mode_t) override
    {
        // Opening a folder succeeds for any path and adds nothing to Files.
        if (flags & O_DIRECTORY) return Add(path, true);
        const bool exists = Files.count(path) != 0;
        if (exists && (flags & O_CREAT) && (flags & O_EXCL)) return -EEXIST;
        if (!exists && !(flags & O_CREAT)) return -ENOENT;
        // A new file, or one opened with O_TRUNC, starts empty; otherwise its bytes are kept.
        if (!exists || (flags & O_TRUNC)) Files[path].clear();
        return Add(path, false);
    }
    ssize_t Read(int fd, void* buffer, size_t size) override
    {
        auto open = open_.find(fd);
        if (open == open_.end() || open->second.folder) return -EBADF;
        const std::string& bytes = Files[open->second.name];
        // The count is clamped so that an offset at or past the end reads 0 bytes: with 10 bytes,
        // offset 8 and size 5, n is 2.
        size_t n = std::min(size, bytes.size() - std::min(bytes.size(), open->second.offset));
        std::memcpy(buffer, bytes.data() + open->second.offset, n);
        open->second.offset += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t Write(int fd, const void* data, size_t size) override
    {
        auto open = open_.find(fd);
        if (open == open_.end() || open->second.folder) return -EBADF;
        // Writes always append, whatever the offset, and they leave the read offset unchanged.
        Files[open->second.name].append(static_cast<const char*>(data), size);
        return static_cast<ssize_t>(size);
    }
    int Fsync(int fd) override { return open_.count(fd) ? 0 : -EBADF; }
    int Fstat(int fd, struct stat* status) override
    {
        auto open = open_.find(fd);
        if (open == open_.end()) return -EBADF;
        // A folder descriptor reports a directory of size 0.
        Describe(open->second.folder ? nullptr : &Files[open->second.name], status);
        return 0;
    }
    int Fchmod(int fd, mode_t) override { return open_.count(fd) ? 0 : -EBADF; }
    int Fchown(int fd, uid_t, gid_t) override { return open_.count(fd) ? 0 : -EBADF; }
    int Ftruncate(int fd, off_t size) override
    {
        auto open = open_.find(fd);
        if (open == open_.end() || open->second.folder) return -EBADF;
        Files[open->second.name].resize(static_cast<size_t>(size));
        return 0;
    }
    int Reserve(int fd, off_t) override { return open_.count(fd) ? 0 : -EBADF; }
    // Closing forgets only the descriptor; the file's bytes stay in Files.
    int Close(int fd) override { return open_.erase(fd) ? 0 : -EBADF; }
    int Stat(const std::string& path, struct stat* status) override
    {
        auto file = Files.find(path);
        if (file == Files.end()) return -ENOENT;
        Describe(&file->second, status);
        return 0;
    }
    int Rename(const std::string& from, const std::string& to) override
    {
        auto file = Files.find(from);
        if (file == Files.end()) return -ENOENT;
        // Any file already at the target is replaced, and open descriptors keep the old path.
        std::string bytes = std::move(file->second);
        Files.erase(file);
        Files[to] = std::move(bytes);
        return 0;
    }
    int Unlink(const std::string& path) override { return Files.erase(path) ? 0 : -ENOENT; }
    // Temporary files never outlive a save here, so there is nothing to find.
    int ListFolder(const std::string&, std::vector<std::string>& names) override
    {
        names.clear();
        return 0;
    }

private:
    struct OpenFile {
        std::string name;
        bool folder;
        size_t offset;
    };

    int Add(const std::string& path, bool folder)
    {
        open_[next_] = OpenFile{path, folder, 0};
        // Descriptors are never reused, so a closed one keeps failing with EBADF.
        return next_++;
    }

    static void Describe(const std::string* bytes, struct stat* status)
    {
        *status = {};
        status->st_mode = bytes ? (S_IFREG | 0644) : (S_IFDIR | 0755);
        status->st_size = bytes ? static_cast<off_t>(bytes->size()) : 0;
    }

    std::map<int, OpenFile> open_;
    int next_ = 1000;
};
