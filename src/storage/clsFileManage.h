#pragma once

#include <string>
#include <string_view>

#include "platform/ProgramFolder.h"
#include "storage/clsINI.h"

// The current book's file name, held as folder, base name and extension:
// the extension is the last one, so that the three joined give back the
// exact name the book was read from.
class clsFileManage {
public:
    explicit clsFileManage(std::u16string_view programFolder,
                           char16_t separator = PlatformSeparator);

    std::u16string FileName() const;
    void SetFileName(std::u16string_view newFileName);

    const std::u16string& Path() const { return path_; }
    void SetPath(std::u16string_view newPath);

    const std::u16string& Name() const { return name_; }
    void SetName(std::u16string_view newName);

    const std::u16string& Extension() const { return extension_; }
    void SetExtension(std::u16string_view newExtension) { extension_ = newExtension; }

    char16_t Separator() const { return separator_; }
    // folder and name with one separator between them.
    std::u16string JoinFolder(std::u16string_view folder, std::u16string_view name) const;

    clsINI INI;

private:
    void SplitFileName(std::u16string_view fullName);

    char16_t separator_;
    std::u16string path_;
    std::u16string name_;
    std::u16string extension_;
};
