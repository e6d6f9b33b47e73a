/*
 * Gives each test its own folder, made by mkdtemp under the system temporary folder, with helpers
 * that read, write, count and check files by name as raw bytes; the destructor deletes the folder
 * and everything in it.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/NativeName.h"

// A fresh folder under the temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "storage-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place; on failure the test is marked failed but carries
        // on with the unreplaced pattern.
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "no temporary folder";
        }
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // Adding owner permissions first lets remove_all enter a folder a test made unreadable;
        // errors are ignored so the destructor does not throw.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::u16string Folder() const { return FromNativeName(path_.string()); }
    std::u16string File(const std::string& name) const { return FromNativeName((path_ / name).string()); }

    std::string Read(const std::string& name) const
    {
        std::ifstream in(path_ / name, std::ios::binary);
        // A missing file yields an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream is flushed and closed at the end of this statement.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }
    size_t Entries() const
    {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(path_), {}));
    }

private:
    std::filesystem::path path_;
};
