/*
 * Shared steps for whole-file saves, each standing alone: turning a failed call's negative result
 * into a thrown error, writing a buffer out in full, and finding which file a path really names
 * and what mode a file made in a folder would get.
 */
#include "storage/AtomicFileSteps.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

#include "platform/FileError.h"
#include "platform/FileLayer.h"
#include "platform/RunError.h"

namespace AtomicFileSteps {

void Fail(long result, const std::string& path) {
    throw RunError(FileErrorNumber(static_cast<int>(-result), path));
}

void WriteAll(FileLayer& files, int fd, const std::string& bytes, const std::string& path) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = files.Write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) Fail(n, path);
        // A write that moves no bytes would loop forever; it is taken as a full disk.
        if (n == 0) throw RunError(ErrorNumber::DiskFull);
        done += static_cast<size_t>(n);
    }
}

std::string FolderOf(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // "a.txt" gives ".", "/a.txt" gives "/" rather than an empty folder, and "/d/a.txt" gives
    // "/d".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ResolvedTarget(FileLayer& files, const std::string& path) {
    char resolved[PATH_MAX];
    // realpath fails when the last file is missing; the links are then walked by hand, so a
    // dangling link still yields the path it names.
    if (::realpath(path.c_str(), resolved)) return resolved;
    std::string current = path;
    // As many links as the kernel follows before it gives up (ELOOP).
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        std::string link;
        if (files.Lstat(current, &status) != 0 || !S_ISLNK(status.st_mode) || files.ReadLink(current, link) != 0 ||
            link.empty())
            return current;
        // A relative link is taken from the folder that holds the link.
        current = link.front() == '/' ? link : FolderOf(current) + "/" + link;
    }
    return path;
}

mode_t NewFileMode(FileLayer& files, const std::string& folder) {
    // A folder's default ACL takes the place of the umask for files made in it.
    std::string acl;
    if (files.GetAttribute(folder, "system.posix_acl_default", acl) == 0 && !acl.empty()) return 0666;
    mode_t mask = 022;
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned value = 0;
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "Umask: %o", &value) == 1) mask = static_cast<mode_t>(value);
        std::fclose(status);
    }
    return 0666 & ~mask;
}

}  // namespace AtomicFileSteps
