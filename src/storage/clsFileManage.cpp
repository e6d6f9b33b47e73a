#include "storage/clsFileManage.h"

clsFileManage::clsFileManage(std::u16string_view programFolder, char16_t separator)
    : separator_(separator) {
    SetPath(programFolder);
    SetName(u"Data");
    SetExtension(u".ini");
}

std::u16string clsFileManage::FileName() const { return path_ + name_ + extension_; }

void clsFileManage::SetFileName(std::u16string_view newFileName) {
    // A name given in double quotes (a command line) loses them; a quote
    // anywhere else is an ordinary character of a Linux file name.
    if (newFileName.size() >= 2 && newFileName.front() == u'"' && newFileName.back() == u'"')
        newFileName = newFileName.substr(1, newFileName.size() - 2);
    SplitFileName(newFileName);
}

void clsFileManage::SetPath(std::u16string_view newPath) {
    path_ = newPath;
    if (path_.empty() || path_.back() != separator_) path_.push_back(separator_);
}

void clsFileManage::SetName(std::u16string_view newName) {
    // The last ASCII full stop starts the extension, never U+FF0E: a book
    // named toeic.part1.txt is toeic.part1 on its cover. A name that only
    // begins with one (a hidden file) has none.
    std::u16string_view::size_type dot = newName.rfind(u'.');
    if (dot == std::u16string_view::npos || dot == 0) {
        name_ = newName;
        extension_.clear();
    } else {
        extension_ = newName.substr(dot);
        name_ = newName.substr(0, dot);
    }
}

void clsFileManage::SplitFileName(std::u16string_view fullName) {
    std::u16string_view::size_type last = fullName.rfind(separator_);
    std::u16string_view::size_type start = last == std::u16string_view::npos ? 0 : last + 1;
    SetPath(fullName.substr(0, start));
    SetName(fullName.substr(start));
}

std::u16string clsFileManage::JoinFolder(std::u16string_view folder, std::u16string_view name) const {
    std::u16string joined(folder);
    if (joined.empty() || joined.back() != separator_) joined.push_back(separator_);
    return joined += name;
}
