/*
 * Finds the running program's folder from the /proc/self/exe link. When the link cannot be read,
 * it falls back to the current folder, and it returns "/" when the parent is empty.
 */
#include "platform/ProgramFolder.h"

#include <filesystem>
#include <system_error>

#include "platform/NativeName.h"

std::u16string ProgramFolder() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) exe = std::filesystem::current_path(error) / "cardtsuzuri";
    std::filesystem::path folder = exe.parent_path();
    return FromNativeName(folder.empty() ? std::string("/") : folder.string());
}
