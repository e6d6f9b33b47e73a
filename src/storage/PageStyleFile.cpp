#include "storage/PageStyleFile.h"

#include "core/PageStore.h"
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
// fewer records than the book has pages, or zeros. Such pages take the
// book's default look, whole, and the next save writes it as their records.
void GiveDefaultLook(PageStore& store) {
    for (int page = 1; page <= store.PageCount; ++page) {
        if (!IsShowableFont(store.PageFont(page))) {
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

bool PageStyleFile::SaveStyles() {
    try {
        std::string name = StyleFileName();
        std::string bytes = AtomicFile::ReadWholeOrEmpty(files_, name);
        AnsiCodec codec;
        StyleRecords::Put(bytes, store_, codec, families_);
        AtomicFile::Replace(files_, name, bytes);
        return true;
    } catch (const RunError& error) {
        Report(u"BinarySave Error-", error.Number());
        return false;
    }
}

void PageStyleFile::Report(const char16_t* tag, int number) {
    messages_.Show(ErrorMessage(tag, number), MessageBox::OkOnly);
}
