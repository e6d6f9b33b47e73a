#include "platform/FileError.h"

#include <cerrno>
#include <sys/stat.h>

#include "platform/RunError.h"

namespace {

bool FolderExists(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string(".")
                         : slash == 0               ? std::string("/")
                                                    : path.substr(0, slash);
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

int FileErrorNumber(int errnoValue, const std::string& path) {
    using namespace ErrorNumber;
    switch (errnoValue) {
    case ENOENT:
        return FolderExists(path) ? FileNotFound : PathNotFound;
    case ENOTDIR:
        return PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
    case EAGAIN:
        return PermissionDenied;
    case EISDIR:
    case ELOOP:
    case EEXIST:
        return PathFileAccess;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DiskFull;
    case EIO:
        return DeviceIo;
    case EMFILE:
    case ENFILE:
        return TooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return BadFileName;
    case ENODEV:
    case ENXIO:
        return DeviceUnavailable;
    case ENOMEDIUM:
        return DiskNotReady;
    default:
        return PathFileAccess;
    }
}
