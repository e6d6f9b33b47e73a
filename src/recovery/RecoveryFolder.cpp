#include "recovery/RecoveryFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/NativeName.h"

namespace {

constexpr const char* CopyEnding = ".recovery";
constexpr const char* TempStart = ".writing-";
// A write takes milliseconds: a temporary file this old is one whose
// program ended during it, not one another copy of the program is writing.
constexpr int64_t TempKeptSeconds = 60 * 60;
// Books' names are cut to fit file names of 255 bytes with the rest added.
constexpr size_t NamePartBytes = 120;

uint64_t NameHash(const std::string& bytes)
{
    uint64_t hash = 1469598103934665603ULL;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return hash;
}

// The book's file name, cut on a whole UTF-8 character where it is UTF-8.
std::string NamePart(const std::string& bookNative)
{
    std::string name = std::filesystem::path(bookNative).filename().string();
    if (name.size() > NamePartBytes) {
        size_t cut = NamePartBytes;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return name;
}

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

int64_t ModifiedSeconds(const std::filesystem::path& path)
{
    struct stat facts {};
    if (::lstat(path.c_str(), &facts) != 0) return 0;
    return facts.st_mtim.tv_sec;
}

std::string TimeMark(int64_t now)
{
    const std::time_t when = static_cast<std::time_t>(now);
    std::tm local {};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

RecoveryFolder::RecoveryFolder(ProgramFolders folders)
    : folders_(std::move(folders)), folder_(folders_.State.empty() ? "" : NativeName(folders_.State))
{
}

std::string RecoveryFolder::CopyPath(const std::u16string& bookName) const
{
    if (folder_.empty()) return {};
    const std::string native = NativeName(bookName);
    char hash[20];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(NameHash(native)));
    return (std::filesystem::path(folder_) / (NamePart(native) + "." + hash + CopyEnding)).string();
}

std::string RecoveryFolder::DeclinedFolder() const
{
    return folder_.empty() ? "" : (std::filesystem::path(folder_) / "declined").string();
}

bool RecoveryFolder::MakeFolder()
{
    if (!made_) made_ = CreateStateFolder(folders_);
    return made_;
}

bool RecoveryFolder::Write(const std::string& path, const std::string& head, const std::string& body)
{
    if (path.empty() || !MakeFolder()) return false;
    std::string temp = (std::filesystem::path(folder_) / (std::string(TempStart) + "XXXXXX")).string();
    // mkstemp makes the file for the user alone, as a copy of someone's
    // private words must be from its first byte.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    // Not flushed to the disk: the endings the copy is for end the program,
    // not the machine, and a flush costs more than the 20 ms the copy may
    // take; the rename still never leaves a half-written copy in place.
    const bool written = WriteAll(fd, head) && WriteAll(fd, body);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> RecoveryFolder::Read(const std::string& path) const
{
    if (path.empty()) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return bytes;
}

void RecoveryFolder::Remove(const std::string& path)
{
    if (!path.empty()) ::unlink(path.c_str());
}

void RecoveryFolder::MoveAside(const std::string& path, int64_t now)
{
    const std::filesystem::path declined = DeclinedFolder();
    if (path.empty() || declined.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(declined, ignored);
    std::filesystem::permissions(declined, std::filesystem::perms::owner_all, ignored);
    std::string name = std::filesystem::path(path).filename().string();
    name.insert(name.size() - std::string(CopyEnding).size(), std::string(".").append(TimeMark(now)));
    const std::filesystem::path target = declined / name;
    if (::rename(path.c_str(), target.c_str()) != 0) return;
    // The week counts from the answer, not from the last keystroke.
    const timespec times[2] = {{static_cast<time_t>(now), 0}, {static_cast<time_t>(now), 0}};
    ::utimensat(AT_FDCWD, target.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

void RecoveryFolder::Sweep(int64_t now)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(DeclinedFolder(), error)) {
        if (now - ModifiedSeconds(entry.path()) > DeclinedKeptSeconds) ::unlink(entry.path().c_str());
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const bool temp = entry.path().filename().string().rfind(TempStart, 0) == 0;
        if (temp && now - ModifiedSeconds(entry.path()) > TempKeptSeconds) ::unlink(entry.path().c_str());
    }
}

FileStamp RecoveryFolder::Stamp(const std::u16string& bookName)
{
    struct stat facts {};
    if (::stat(NativeName(bookName).c_str(), &facts) != 0) return {};
    return {true, static_cast<int64_t>(facts.st_size),
            static_cast<int64_t>(facts.st_mtim.tv_sec) * 1000000000 + facts.st_mtim.tv_nsec};
}
