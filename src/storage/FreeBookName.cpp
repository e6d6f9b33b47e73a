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

// 0 when nothing is there under name (a symbolic link that points to no
// file counts as nothing: saving through it replaces no file), 1 when a file
// is, and minus the errno value when the folder cannot be searched.
int Taken(FileLayer& files, const std::u16string& name) {
    struct stat status {};
    int rc = files.Stat(NativeName(name), &status);
    return rc == 0 ? 1 : rc == -ENOENT ? 0 : rc;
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
        int text = Taken(files, folder + name + extension);
        int style = text == 0 ? Taken(files, folder + name + u".kdt") : text;
        // A folder that cannot be searched: the save reports why.
        if (text <= 0 && style <= 0) break;
        name = Numbered(base, number);
    }
    if (name == base) return false;
    // Split again: the extension is the last one.
    BookFile.SetName(name + extension);
    return true;
}

}  // namespace FreeBookName
