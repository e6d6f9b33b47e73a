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

// Relative names in the base-directory variables are to be ignored.
std::filesystem::path BaseFolder(const std::string& variable, const std::string& home,
                                 const char* fallback) {
    if (!variable.empty() && variable.front() == '/') return variable;
    return std::filesystem::path(home) / fallback;
}

std::u16string OwnFolderIn(const std::filesystem::path& base) {
    return FromNativeName((base / OwnFolderName).string());
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFolder() {
    std::string home = Variable("HOME");
    if (!home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

}  // namespace

ProgramFolders ChooseProgramFolders(const FolderFacts& facts) {
    const std::u16string beside = FromNativeName(facts.ProgramFolder);
    // Without a home there is nowhere better than beside the program.
    if (facts.ProgramFolderIsUsers || facts.Home.empty() || facts.Home.front() != '/') {
        return {beside, beside, true};
    }
    return {OwnFolderIn(BaseFolder(facts.ConfigHome, facts.Home, ".config")),
            OwnFolderIn(BaseFolder(facts.DataHome, facts.Home, ".local/share")), false};
}

bool IsUsersFolder(const std::string& folder) {
    const std::string_view system = "/usr";
    const bool underSystem = folder.compare(0, system.size(), system) == 0 &&
                             (folder.size() == system.size() || folder[system.size()] == '/');
    return !underSystem && faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
}

FolderFacts ProgramFolderFacts() {
    FolderFacts facts;
    facts.ProgramFolder = NativeName(ProgramFolder());
    facts.ProgramFolderIsUsers = IsUsersFolder(facts.ProgramFolder);
    facts.Home = HomeFolder();
    facts.ConfigHome = Variable("XDG_CONFIG_HOME");
    facts.DataHome = Variable("XDG_DATA_HOME");
    return facts;
}

void CreateProgramFolders(const ProgramFolders& folders) {
    if (folders.BesideProgram) return;
    std::error_code ignored;
    std::filesystem::create_directories(NativeName(folders.Settings), ignored);
    std::filesystem::create_directories(std::filesystem::path(NativeName(folders.Books)) / "Data",
                                        ignored);
}
