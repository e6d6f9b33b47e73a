#include "storage/PageStyleFile.h"

#include <cerrno>
#include <sys/stat.h>
#include <vector>

#include "core/PageStore.h"
#include "core/StyleRules.h"
#include "platform/AnsiCodec.h"
#include "platform/MessageBox.h"
#include "platform/NativeName.h"
#include "platform/RunError.h"
#include "storage/AtomicFile.h"
#include "storage/ErrorMessage.h"
#include "storage/StyleRecords.h"
#include "storage/clsFileManage.h"

namespace {

// Users add words to a book in a text editor, so its style file may hold
// fewer records than the book has pages, or zeros, or records another
// program made. Such a page takes the book's default look, whole, and the
// next save writes it as its records; every other page keeps its own.
void GiveDefaultLook(PageStore& store) {
    for (int page = 1; page <= store.PageCount; ++page) {
        if (!StyleRules::IsUsableStyle(store.PageFont(page), store.PageColor(page))) {
            store.SetPageStyle(page, store.DefaultFont, store.DefaultColor);
        }
    }
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

}  // namespace

PageStyleFile::PageStyleFile(PageStore& store, clsFileManage& BookFile, MessageBox& messages,
                             FileLayer& files)
    : store_(store), bookFile_(BookFile), messages_(messages), files_(files) {}

std::string PageStyleFile::StyleFileName() const {
    const std::string folder = NativeName(bookFile_.Path());
    const std::string name = NativeName(bookFile_.Name() + u".kdt");
    struct stat status {};
    if (files_.Stat(folder + name, &status) != -ENOENT) return folder + name;
    // Books from Windows file systems come as TANGO.TXT beside TANGO.KDT:
    // there a name in another letter case is the same file. The first in
    // byte order wins where several are, so that every save picks the same.
    std::vector<std::string> names;
    if (files_.ListFolder(folder.empty() ? std::string(".") : folder, names) != 0) return folder + name;
    const std::string* found = nullptr;
    for (const std::string& other : names)
        if (SameIgnoringCase(other, name) && (!found || other < *found)) found = &other;
    return folder + (found ? *found : name);
}

bool PageStyleFile::LoadStyles() {
    const std::string name = StyleFileName();
    try {
        std::string bytes = AtomicFile::ReadWholeOrEmpty(files_, name);
        AnsiCodec codec;
        StyleRecords::Get(bytes, store_, codec);
        GiveDefaultLook(store_);
        return true;
    } catch (const RunError& error) {
        messages_.Show(ErrorMessage(u"BinaryOpen Error-", error.Number(), name), MessageBox::OkOnly);
        return false;
    }
}

std::string PageStyleFile::StyleBytes() {
    std::string bytes = AtomicFile::ReadWholeOrEmpty(files_, StyleFileName());
    AnsiCodec codec;
    StyleRecords::Put(bytes, store_, codec, families_);
    return bytes;
}
