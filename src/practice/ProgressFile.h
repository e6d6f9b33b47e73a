#pragma once

#include <string>

#include "platform/ProgramFolders.h"
#include "practice/Progress.h"

class FileLayer;

// Where a book's progress is kept: "practice/<book's file name>.practice"
// in the program's state folder, never beside the book, so that a book
// shared or synced with others stays byte for byte as its owner saved it.
// The book is found by its file name alone, so that its progress follows a
// book synced into another folder or onto another machine.
class ProgressFile {
public:
    ProgressFile(FileLayer& files, ProgramFolders folders);

    // The file's full name; empty without a state folder.
    std::string PathFor(const std::u16string& bookFileName) const;

    struct Loaded {
        Progress Leaves;
        // The file was there but could not be read as progress.
        bool WasReset = false;
    };
    // A missing file is a new progress; a damaged one too, and says so.
    Loaded Load(const std::u16string& bookFileName);

    // Replaces the file whole, atomically; false when it could not be written.
    bool Save(const std::u16string& bookFileName, const Progress& progress);

private:
    FileLayer& files_;
    ProgramFolders folders_;
};
