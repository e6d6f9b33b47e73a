/*
 * Maps a book's file name to a progress file under the state folder and reads or writes that file.
 * PathFor keeps only the name's last component, and FileNameOf replaces a name too long for the
 * suffix with a hash. Load and Save both go through PathFor, so without a state folder nothing is
 * read and every save fails. Save makes the state folder and its practice folder before AtomicFile
 * replaces the file.
 */
#include "practice/ProgressFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/FileLayer.h"
#include "platform/NativeName.h"
#include "platform/RunError.h"
#include "storage/AtomicFile.h"

namespace {

constexpr const char* FolderName = "practice";
constexpr const char* Suffix = ".practice";
// A file name's longest on the usual file systems, in bytes.
constexpr size_t LongestName = 255;

std::string LastComponent(const std::string& name)
{
    const size_t slash = name.rfind('/');
    // With no slash, the whole name is the file name.
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// A name too long for a file of its own is kept by a number made of it.
std::string FileNameOf(const std::string& book)
{
    // A 246-byte name plus the 9 bytes of ".practice" makes 255 and is kept as it is; a 247-byte
    // name, or an empty one, takes the hashed form.
    if (!book.empty() && book.size() + std::char_traits<char>::length(Suffix) <= LongestName) {
        return book + Suffix;
    }
    uint64_t hash = 14695981039346656037ull;
    for (const char byte : book) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    }
    char text[32];
    // The hash is always 16 hex digits, so every hashed name is 25 bytes with its suffix.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text + std::string(Suffix);
}

}  // namespace

ProgressFile::ProgressFile(FileLayer& files, ProgramFolders folders) : files_(files), folders_(std::move(folders))
{
}

std::string ProgressFile::PathFor(const std::u16string& bookFileName) const
{
    if (folders_.State.empty()) {
        return {};
    }
    // Two different books with the same file name in different folders share one progress file.
    const std::string book = LastComponent(NativeName(bookFileName));
    return NativeName(folders_.State) + "/" + FolderName + "/" + FileNameOf(book);
}

ProgressFile::Loaded ProgressFile::Load(const std::u16string& bookFileName)
{
    Loaded loaded;
    const std::string path = PathFor(bookFileName);
    if (path.empty()) {
        return loaded;
    }
    struct stat status {};
    // Only a missing file is new progress with no notice; any other stat failure falls through to
    // reading, and a failed read reports a reset.
    if (files_.Stat(path, &status) == -ENOENT) {
        return loaded;
    }
    try {
        if (std::optional<Progress> read = Progress::Read(AtomicFile::ReadWhole(files_, path))) {
            loaded.Leaves = std::move(*read);
            return loaded;
        }
    } catch (const RunError&) {
        // Unreadable is as damaged: practice starts afresh.
    }
    // Reached when the text is no progress file or the read threw.
    loaded.WasReset = true;
    return loaded;
}

bool ProgressFile::Save(const std::u16string& bookFileName, const Progress& progress)
{
    const std::string path = PathFor(bookFileName);
    if (path.empty() || !CreateStateFolder(folders_)) {
        return false;
    }
    const std::string folder = path.substr(0, path.rfind('/'));
    // The practice folder is asked for with user-only permissions; one that already exists is used
    // as it stands.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    try {
        // A write failure arrives as RunError and becomes false, which PracticeSession shows on
        // its bar.
        AtomicFile::Replace(files_, path, progress.Write());
    } catch (const RunError&) {
        return false;
    }
    return true;
}
