#include "storage/FreeBookName.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>

#include "platform/FileLayer.h"
#include "platform/NativeName.h"
#include "storage/clsFileManage.h"

namespace {

// Past this many books of one name the save goes to the last name tried,
// and the replacement of that file is what the user finds; no folder holds
// so many new books.
constexpr int MaxNumber = 99999;

// Only a name the folder certainly does not hold is free; a folder that
// cannot be searched leaves the save to report why.
bool Taken(FileLayer& files, const std::u16string& name) {
    struct stat status {};
    return files.Lstat(NativeName(name), &status) != -ENOENT;
}

std::u16string Numbered(const std::u16string& name, int number) {
    std::string digits = std::to_string(number);
    return name + u" (" + std::u16string(digits.begin(), digits.end()) + u")";
}

}  // namespace

namespace FreeBookName {

bool Take(FileLayer& files, clsFileManage& BookFile) {
    const std::u16string base = BookFile.Name();
    const std::u16string extension = BookFile.Extension();
    const std::u16string folder = BookFile.Path();
    std::u16string name = base;
    for (int number = 2; number <= MaxNumber; ++number) {
        if (!Taken(files, folder + name + extension) && !Taken(files, folder + name + u".kdt")) break;
        name = Numbered(base, number);
    }
    if (name == base) return false;
    // Through the setter of the name: a dot in it would start the extension.
    BookFile.SetName(name);
    BookFile.SetExtension(extension);
    return true;
}

}  // namespace FreeBookName
