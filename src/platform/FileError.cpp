/*
 * Turns a failed POSIX call's errno into the run time's classic error number, and that number into
 * a message for the user. FileErrorNumber looks at the disk only for ENOENT, to tell a missing
 * file from a missing folder. FileErrorText gives the text a caller shows for a number, and empty
 * text for numbers that are not file errors.
 */
#include "platform/FileError.h"

#include <cerrno>
#include <sys/stat.h>

#include "platform/RunError.h"

namespace {

// Checks the folder part of path: everything before the last slash, "." for a bare name, and "/"
// for a name right under the root. For "a/b.txt" it looks at "a".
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
        // A missing file in a folder that exists is FileNotFound; when the folder itself is gone,
        // as for "/nope/x" with no /nope, the path is at fault.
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
        // Any errno not listed here falls to the general access error.
        return PathFileAccess;
    }
}

std::u16string FileErrorText(int number) {
    using namespace ErrorNumber;
    switch (number) {
    case OutOfMemory: return u"ファイルが大きすぎるか、メモリーが足りません。";
    case SubscriptOutOfRange: return u"32766 ページを超えるファイルは開けません。";
    case BadFileName: return u"ファイル名が正しくありません。";
    case FileNotFound: return u"ファイルが見つかりません。";
    case DeviceIo: return u"ディスクの読み書きに失敗しました。";
    case DiskFull: return u"ディスクがいっぱいです。";
    case TooManyFiles: return u"開いているファイルが多すぎます。ほかのプログラムを閉じてください。";
    case DeviceUnavailable: return u"ファイルのある装置が使えません。";
    case PermissionDenied: return u"書き込みが許可されていません。";
    case DiskNotReady: return u"ディスクの準備ができていません。";
    case PathFileAccess: return u"ファイルにアクセスできません。読み取り専用のファイルか、フォルダーです。";
    case PathNotFound: return u"フォルダーが見つかりません。";
    case InvalidPropertyValue: return u"ページの書式に使えない値があります。";
    default: return {};
    }
}
