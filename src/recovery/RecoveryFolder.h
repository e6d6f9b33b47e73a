#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ProgramFolders.h"
#include "recovery/RecoveryCopy.h"

// The recovery copies in the state folder: one file a book, named after the
// book's file and a hash of its whole name, so that two books called
// words.txt in different folders keep their own copies. A copy the user
// declined goes into "declined" beside them for a week.
//
// Everything here may run off the program's thread; nothing holds state
// besides the folders' names.
class RecoveryFolder {
public:
    static constexpr int64_t DeclinedKeptSeconds = 7 * 24 * 60 * 60;

    explicit RecoveryFolder(ProgramFolders folders);

    // Empty when the program keeps no state folder (no home).
    std::string CopyPath(const std::u16string& bookName) const;
    std::string DeclinedFolder() const;

    // Replaces the file at once as a whole, readable by the user alone: the
    // head, then the body.
    bool Write(const std::string& path, const std::string& head, const std::string& body);
    std::optional<std::string> Read(const std::string& path) const;
    void Remove(const std::string& path);
    // Moves the copy into the declined folder under a name that also holds
    // the time it was declined, so declining twice keeps both.
    void MoveAside(const std::string& path, int64_t now);
    // Removes declined copies older than a week and writes that never
    // finished (the program ended during one).
    void Sweep(int64_t now);

    static FileStamp Stamp(const std::u16string& bookName);

private:
    bool MakeFolder();

    ProgramFolders folders_;
    std::string folder_;
    bool made_ = false;
};
