#include "storage/AtomicFileSteps.h"

#include <climits>
#include <cstdlib>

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
        if (n == 0) throw RunError(ErrorNumber::DiskFull);
        done += static_cast<size_t>(n);
    }
}

std::string FolderOf(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ResolvedTarget(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

}  // namespace AtomicFileSteps
