#pragma once

#include <cstdint>
#include <sys/stat.h>

// What tells that a file is no longer the one the program last read or
// wrote: another file renamed into its place (a sync tool, a second copy of
// the program) has another inode, and an editor writing in place changes
// its size or its modification time.
struct FileIdentity {
    uint64_t Device = 0;
    uint64_t Inode = 0;
    int64_t Size = 0;
    int64_t Seconds = 0;
    int64_t Nanoseconds = 0;

    static FileIdentity Of(const struct stat& status) {
        return {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino),
                static_cast<int64_t>(status.st_size), static_cast<int64_t>(status.st_mtim.tv_sec),
                static_cast<int64_t>(status.st_mtim.tv_nsec)};
    }

    bool operator==(const FileIdentity&) const = default;
};
