#pragma once

#include <string>

// Where the program keeps "Default.ini" (Settings) and the "Data" folder of
// new books (Books). Beside the program when the user may write there, as in
// a build tree, ~/.local/bin or a folder on a USB stick; otherwise in the
// user's own configuration and data folders, so that a program installed
// for the whole machine keeps each user's settings and books apart.
// Without a home and without the base-directory variables a folder is
// empty: settings are not kept (Settings), or new books have no folder
// to go to (Books) and their save says so.
// State holds what the program keeps for itself about books (recovery
// copies, practice progress): never made at start, only by the first
// feature that writes there (CreateStateFolder).
struct ProgramFolders {
    std::u16string Settings;
    std::u16string Books;
    bool BesideProgram = true;
    std::u16string State{};
};

// What the choice looks at: the running process's by ProgramFolderFacts(),
// anything at all in tests.
struct FolderFacts {
    std::string ProgramFolder;
    bool ProgramFolderIsUsers = true;
    std::string Home;        // empty when there is no home folder
    std::string ConfigHome;  // $XDG_CONFIG_HOME as set, possibly empty
    std::string DataHome;    // $XDG_DATA_HOME as set, possibly empty
    std::string StateHome;   // $XDG_STATE_HOME as set, possibly empty
};

ProgramFolders ChooseProgramFolders(const FolderFacts& facts);

// A folder is the user's when the user may write into it and it lies outside
// /usr, which belongs to the package manager even where root can write.
bool IsUsersFolder(const std::string& folder);

FolderFacts ProgramFolderFacts();

// The user's own folders are made on first use, with the user's usual
// permissions; the folder beside the program is left as the install made it.
// Failures are left for the first file operation to report.
void CreateProgramFolders(const ProgramFolders& folders);

// Makes the state folder (readable by the user alone where it is the user's
// own) and tells whether it is there to write into.
bool CreateStateFolder(const ProgramFolders& folders);
