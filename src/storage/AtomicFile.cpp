#include "storage/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/FileLayer.h"
#include "platform/RunError.h"
#include "storage/AtomicFileInPlace.h"
#include "storage/AtomicFileSteps.h"
#include "storage/AtomicFileTemp.h"

namespace {

using AtomicFileSteps::Fail;

// The folders that refuse a new file but may hold a writable one, and a
// folder path too long for the temporary name.
bool RefusesNewFiles(int result) { return result == -EACCES || result == -EPERM || result == -ENAMETOOLONG; }

// Whether the temporary file now has the owner and the group of old. A file
// shared in a group must stay its owner's, and writable by its group. Only a
// file that needs another owner asks for one: file systems without owners
// refuse every change.
bool KeepOwner(FileLayer& files, int fd, const struct stat& old, const std::string& target) {
    struct stat made {};
    int rc = files.Fstat(fd, &made);
    if (rc < 0) Fail(rc, target);
    if (made.st_uid == old.st_uid && made.st_gid == old.st_gid) return true;
    rc = files.Fchown(fd, old.st_uid, old.st_gid);
    // EINVAL: an owner that this user namespace cannot name.
    if (rc == -EPERM || rc == -EINVAL || rc == -EOPNOTSUPP || rc == -ENOSYS) return false;
    if (rc < 0) Fail(rc, target);
    return true;
}

// Whether the temporary file now carries every extended attribute of the
// file, its ACL (system.posix_acl_access) among them, as cp -a copies them.
bool KeepAttributes(FileLayer& files, int fd, const std::string& temp, const std::string& target) {
    std::vector<std::string> names;
    int rc = files.ListAttributes(target, names);
    if (rc == -ENOTSUP || rc == -ENOSYS) return true;  // a file system without any
    if (rc < 0) return false;
    for (const std::string& name : names) {
        std::string value;
        rc = files.GetAttribute(target, name, value);
        if (rc == -ENODATA) continue;  // gone since the list
        if (rc < 0) return false;
        if (files.SetAttribute(fd, name, value) == 0) continue;
        // A label the new file got by itself may already be the old one.
        std::string made;
        if (files.GetAttribute(temp, name, made) != 0 || made != value) return false;
    }
    return true;
}

}  // namespace

namespace AtomicFile {

std::string ReadWhole(FileLayer& files, const std::string& path, FileIdentity* read) {
    AtomicFileTemp::RemoveLeftovers(files, AtomicFileSteps::ResolvedTarget(files, path));
    // Without O_NONBLOCK a pipe would block the open until a writer came.
    int fd = files.Open(path, O_RDONLY | O_NONBLOCK, 0);
    if (fd < 0) Fail(fd, path);
    struct stat status {};
    int rc = files.Fstat(fd, &status);
    // A folder, a pipe or a device is no file: a device may never end.
    if (rc < 0 || !S_ISREG(status.st_mode) || status.st_size > MaxReadBytes) {
        files.Close(fd);
        if (rc < 0) Fail(rc, path);
        throw RunError(S_ISREG(status.st_mode) ? ErrorNumber::OutOfMemory : ErrorNumber::PathFileAccess);
    }
    if (read) *read = FileIdentity::Of(status);
    try {
        // Read straight into the result; the size is a first guess only,
        // since the file may change while it is read.
        std::string bytes(static_cast<size_t>(std::max<off_t>(status.st_size, 0)) + 1, '\0');
        size_t done = 0;
        for (;;) {
            if (done == bytes.size()) {
                if (done > static_cast<size_t>(MaxReadBytes)) throw std::bad_alloc();
                bytes.resize(bytes.size() * 2);
            }
            ssize_t n = files.Read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0) Fail(n, path);
            if (n == 0) break;
            done += static_cast<size_t>(n);
        }
        files.Close(fd);
        bytes.resize(done);
        return bytes;
    } catch (const std::bad_alloc&) {
        files.Close(fd);
        throw RunError(ErrorNumber::OutOfMemory);
    } catch (...) {
        files.Close(fd);
        throw;
    }
}

std::string ReadWholeOrEmpty(FileLayer& files, const std::string& path) {
    struct stat status {};
    int rc = files.Stat(path, &status);
    if (rc == -ENOENT) return {};
    return ReadWhole(files, path);
}

Pending::Pending(FileLayer& files, const std::string& path, std::string bytes, bool mustBeNew)
    : files_(files), target_(AtomicFileSteps::ResolvedTarget(files, path)), bytes_(std::move(bytes)),
      mustBeNew_(mustBeNew) {
    struct stat old {};
    int statResult = files_.Stat(target_, &old);
    bool exists = statResult == 0;
    // Renaming over a pipe or a device would put a plain file in its place.
    if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0))
        throw RunError(ErrorNumber::PathFileAccess);
    if (!exists && statResult != -ENOENT) Fail(statResult, target_);
    if (exists && mustBeNew_) throw RunError(ErrorNumber::PathFileAccess);
    // The rename needs only the folder's permission; a file its user may not
    // write must not be replaced for that.
    if (exists && ::access(target_.c_str(), W_OK) != 0) Fail(-errno, target_);
    oldSize_ = exists ? old.st_size : 0;
    try {
        Prepare(exists, old);
    } catch (...) {
        Abandon();
        throw;
    }
}

Pending::~Pending() { Abandon(); }

void Pending::Prepare(bool exists, const struct stat& old) {
    // Every link of the file must see the new text, so it is written where it is.
    if (exists && old.st_nlink > 1) {
        inPlace_ = true;
        return;
    }
    AtomicFileTemp::RemoveLeftovers(files_, target_);
    fd_ = AtomicFileTemp::Create(files_, target_, temp_);
    if (fd_ < 0) {
        int rc = fd_;
        temp_.clear();
        if (exists && RefusesNewFiles(rc)) {
            inPlace_ = true;
            return;
        }
        Fail(rc, target_);
    }
    if (exists && !(KeepOwner(files_, fd_, old, target_) && KeepAttributes(files_, fd_, temp_, target_))) {
        Abandon();
        inPlace_ = true;
        return;
    }
    AtomicFileSteps::WriteAll(files_, fd_, bytes_, target_);
    // After the owner, whose change clears the set-id bits.
    mode_t mode = exists ? old.st_mode & 07777 : AtomicFileSteps::NewFileMode(files_, AtomicFileSteps::FolderOf(target_));
    int rc = files_.Fchmod(fd_, mode);
    if (rc < 0) Fail(rc, target_);
    rc = files_.Fsync(fd_);
    if (rc < 0) Fail(rc, target_);
    // A rename keeps the inode and the modification time: this is the file
    // that the name will hold.
    struct stat written {};
    rc = files_.Fstat(fd_, &written);
    if (rc < 0) Fail(rc, target_);
    written_ = FileIdentity::Of(written);
    // The descriptor stays open, and the file locked, until it is in place.
    bytes_.clear();
}

void Pending::Commit() {
    if (inPlace_) {
        inPlace_ = false;
        written_ = AtomicFileInPlace::Overwrite(files_, target_, bytes_, oldSize_);
        return;
    }
    int rc = mustBeNew_ ? files_.RenameNoReplace(temp_, target_) : files_.Rename(temp_, target_);
    if (rc < 0) Fail(rc, target_);
    temp_.clear();
    // The file was synced before it took its place; closing it only lets
    // go of the lock.
    files_.Close(fd_);
    fd_ = -1;
}

void Pending::SyncFolder() {
    std::string folder = AtomicFileSteps::FolderOf(target_);
    int fd = files_.Open(folder, O_RDONLY | O_DIRECTORY, 0);
    // A folder that may be written but not read cannot be opened to sync.
    if (fd == -EACCES || fd == -EPERM) return;
    if (fd < 0) Fail(fd, folder);
    int rc = files_.Fsync(fd);
    files_.Close(fd);
    // Some file systems cannot sync a folder; the rename stands regardless.
    if (rc < 0 && rc != -EINVAL) Fail(rc, folder);
}

void Pending::Abandon() {
    // Removed while still locked, so no clean-up takes it for another's.
    if (!temp_.empty()) files_.Unlink(temp_);
    temp_.clear();
    if (fd_ >= 0) files_.Close(fd_);
    fd_ = -1;
}

void Replace(FileLayer& files, const std::string& path, const std::string& bytes) {
    Pending pending(files, path, bytes);
    pending.Commit();
    pending.SyncFolder();
}

}  // namespace AtomicFile
