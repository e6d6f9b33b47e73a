/*
 * Decides where settings, books and state live, and creates those folders. ProgramFolderFacts
 * gathers the facts from the environment and the disk, and ChooseProgramFolders turns them into
 * folders without touching anything. The Create functions then make the chosen folders. A program
 * folder outside /usr that the user may write to keeps everything beside the program; otherwise
 * each XDG base directory gets its own cardtsuzuri folder.
 */
#include "platform/ProgramFolders.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/NativeName.h"
#include "platform/ProgramFolder.h"

namespace {

constexpr const char* OwnFolderName = "cardtsuzuri";

bool IsAbsolute(const std::string& folder) { return !folder.empty() && folder.front() == '/'; }

// A base directory as set when it is absolute (relative ones are to be
// ignored), else its place under the home; nothing without either.
std::u16string OwnFolder(const std::string& variable, const std::string& home, const char* fallback) {
    std::filesystem::path base;
    if (IsAbsolute(variable))
        base = variable;
    else if (IsAbsolute(home))
        base = std::filesystem::path(home) / fallback;
    else
        return {};
    return FromNativeName((base / OwnFolderName).string());
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsFolder(const std::string& path) {
    std::error_code ignored;
    return IsAbsolute(path) && std::filesystem::is_directory(path, ignored);
}

// $HOME, or the user's entry in the password database when $HOME is unset,
// empty, relative or no folder; empty when neither names a folder.
std::string HomeFolder() {
    std::string home = Variable("HOME");
    if (IsFolder(home)) return home;
    const passwd* user = getpwuid(getuid());
    std::string entry = user && user->pw_dir ? user->pw_dir : "";
    return IsFolder(entry) ? entry : "";
}

}  // namespace

ProgramFolders ChooseProgramFolders(const FolderFacts& facts) {
    if (facts.ProgramFolderIsUsers) {
        const std::u16string beside = FromNativeName(facts.ProgramFolder);
        // Settings and books share the program folder, and the state goes in a State folder beside
        // them.
        return {beside, beside, true, FromNativeName((std::filesystem::path(facts.ProgramFolder) / "State").string())};
    }
    // Without a home the program folder is still the package manager's.
    return {OwnFolder(facts.ConfigHome, facts.Home, ".config"), OwnFolder(facts.DataHome, facts.Home, ".local/share"),
            false, OwnFolder(facts.StateHome, facts.Home, ".local/state")};
}

bool IsUsersFolder(const std::string& folder) {
    const std::string_view system = "/usr";
    // The prefix must end at a slash or at the string's end, so /usr/lib counts as system and
    // /usrlocal does not.
    const bool underSystem = folder.compare(0, system.size(), system) == 0 &&
                             (folder.size() == system.size() || folder[system.size()] == '/');
    // AT_EACCESS checks with the effective user and group rather than the real ones.
    return !underSystem && faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
}

FolderFacts ProgramFolderFacts() {
    FolderFacts facts;
    facts.ProgramFolder = NativeName(ProgramFolder());
    facts.ProgramFolderIsUsers = IsUsersFolder(facts.ProgramFolder);
    facts.Home = HomeFolder();
    facts.ConfigHome = Variable("XDG_CONFIG_HOME");
    facts.DataHome = Variable("XDG_DATA_HOME");
    facts.StateHome = Variable("XDG_STATE_HOME");
    return facts;
}

void CreateProgramFolders(const ProgramFolders& folders) {
    // The program folder already exists, so nothing is made for folders beside it.
    if (folders.BesideProgram) return;
    std::error_code ignored;
    if (!folders.Settings.empty()) std::filesystem::create_directories(NativeName(folders.Settings), ignored);
    if (!folders.Books.empty())
        std::filesystem::create_directories(std::filesystem::path(NativeName(folders.Books)) / "Data", ignored);
}

bool CreateStateFolder(const ProgramFolders& folders) {
    if (folders.State.empty()) return false;
    const std::filesystem::path state = NativeName(folders.State);
    std::error_code ignored;
    std::filesystem::create_directories(state, ignored);
    // Only a state folder of the program's own is limited to its owner; one beside the program
    // keeps the permissions it has.
    if (!folders.BesideProgram)
        std::filesystem::permissions(state, std::filesystem::perms::owner_all, ignored);
    // Success means the folder is there afterwards, whether it was made now or before.
    return std::filesystem::is_directory(state, ignored);
}
