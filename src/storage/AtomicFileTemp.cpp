#include "storage/AtomicFileTemp.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <vector>

#include "platform/FileLayer.h"
#include "storage/AtomicFileSteps.h"

namespace {

const std::string Prefix = ".cardtsuzuri-";
const std::string Suffix = ".tmp";
constexpr int CreateAttempts = 16;

uint32_t Fnv1a(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

std::string Hex(uint32_t value) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(value));
    return digits;
}

std::string BaseName(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Stem(const std::string& target) { return Prefix + Hex(Fnv1a(BaseName(target))) + "-"; }

std::string InFolderOf(const std::string& target, const std::string& name) {
    if (target.find('/') == std::string::npos) return name;
    std::string folder = AtomicFileSteps::FolderOf(target);
    return (folder == "/" ? "/" : folder + "/") + name;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// 0 when fd, locked, is still the file that path names; -ENOENT when it is
// not (a clean-up may have taken the file between its creation and the
// lock, or a save may have renamed it into its place since it was listed);
// another failure as it came.
int StillNamed(FileLayer& files, int fd, const std::string& path) {
    struct stat opened {}, named {};
    int rc = files.Fstat(fd, &opened);
    if (rc == 0) rc = files.Lstat(path, &named);
    return rc == 0 && !SameFile(opened, named) ? -ENOENT : rc;
}

}  // namespace

namespace AtomicFileTemp {

int Create(FileLayer& files, const std::string& target, std::string& temp) {
    std::random_device random;
    int fd = -EEXIST;
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        temp = InFolderOf(target, Stem(target) + Hex(random()) + Suffix);
        fd = files.Open(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
        if (fd == -EEXIST) continue;
        if (fd < 0) return fd;
        // Another copy's clean-up got the lock first: it takes the file for
        // a leftover and removes it, so this one tries another name. A file
        // system without locks keeps its leftovers: nothing is removed that
        // might be written.
        int rc = files.Lock(fd);
        if (rc == -EWOULDBLOCK || rc == -EAGAIN) {
            files.Close(fd);
            fd = -EEXIST;
            continue;
        }
        rc = StillNamed(files, fd, temp);
        if (rc == 0) return fd;
        if (rc != -ENOENT) files.Unlink(temp);
        files.Close(fd);
        if (rc != -ENOENT) return rc;
        fd = -EEXIST;
    }
    return fd;
}

bool IsTempOf(const std::string& target, const std::string& name) {
    const std::string stem = Stem(target);
    if (name.size() <= stem.size() + Suffix.size() || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(name.size() - Suffix.size(), Suffix.size(), Suffix) != 0)
        return false;
    // Older saves named the machine and the process in the middle too.
    for (size_t i = stem.size(); i < name.size() - Suffix.size(); ++i) {
        char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-')) return false;
    }
    return true;
}

void RemoveLeftovers(FileLayer& files, const std::string& target) {
    std::string folder = AtomicFileSteps::FolderOf(target);
    std::vector<std::string> names;
    if (files.ListFolder(folder, names) < 0) return;
    for (const std::string& name : names) {
        if (!IsTempOf(target, name)) continue;
        std::string path = folder + "/" + name;
        int fd = files.Open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK, 0);
        if (fd < 0) continue;
        if (files.Lock(fd) == 0 && StillNamed(files, fd, path) == 0) files.Unlink(path);
        files.Close(fd);
    }
}

}  // namespace AtomicFileTemp
