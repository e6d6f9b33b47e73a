#include "storage/PageStyleFile.h"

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
            store.PageFont(page) = store.DefaultFont;
            store.PageColor(page) = store.DefaultColor;
        }
    }
}

}  // namespace

PageStyleFile::PageStyleFile(PageStore& store, clsFileManage& BookFile, MessageBox& messages,
                             FileLayer& files)
    : store_(store), bookFile_(BookFile), messages_(messages), files_(files) {}

std::string PageStyleFile::StyleFileName() const {
    return NativeName(bookFile_.Path() + bookFile_.Name() + u".kdt");
}

bool PageStyleFile::LoadStyles() {
    try {
        std::string bytes = AtomicFile::ReadWholeOrEmpty(files_, StyleFileName());
        AnsiCodec codec;
        StyleRecords::Get(bytes, store_, codec);
        GiveDefaultLook(store_);
        return true;
    } catch (const RunError& error) {
        Report(u"BinaryOpen Error-", error.Number());
        return false;
    }
}

std::string PageStyleFile::StyleBytes() {
    std::string bytes = AtomicFile::ReadWholeOrEmpty(files_, StyleFileName());
    AnsiCodec codec;
    StyleRecords::Put(bytes, store_, codec, families_);
    return bytes;
}

void PageStyleFile::Report(const char16_t* tag, int number) {
    messages_.Show(ErrorMessage(tag, number), MessageBox::OkOnly);
}
