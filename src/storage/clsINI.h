#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/PosixFileLayer.h"

// Reads and writes single values of a profile file in the ANSI code page. A
// missing file, section or key reads as empty; a value comes back cut to 254
// bytes. Writes replace the whole file atomically and are not reported.
class clsINI {
public:
    clsINI() = default;
    clsINI(const clsINI&) = delete;
    clsINI& operator=(const clsINI&) = delete;

    std::u16string FileName;
    std::u16string Section;
    std::u16string Entry;

    // Reading Data reads the value of Section and Entry; setting it writes it.
    std::u16string Data();
    void SetData(std::u16string iniData);

    // Both return whether the file was written, for callers that care.
    bool WriteINI(const std::u16string& WriteSection, const std::u16string& WriteEntry,
                  const std::u16string& WriteData);
    std::u16string ReadINI(const std::u16string& ReadSection, const std::u16string& ReadEntry);
    // The values of several section and entry pairs, in their order, from one
    // reading of the file.
    using Key = std::array<std::u16string, 2>;
    std::vector<std::u16string> ReadINIValues(const std::vector<Key>& keys);

    // Section, entry and value of one line; all lines go to the file in one
    // write, with the result of writing them one by one.
    using Value = std::array<std::u16string, 3>;
    bool WriteINIValues(const std::vector<Value>& values);

    void UseFileLayer(FileLayer& files) { files_ = &files; }

private:
    std::u16string data_;
    PosixFileLayer posix_;
    FileLayer* files_ = &posix_;
};
