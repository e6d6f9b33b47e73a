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
        StyleRecords::Put(bytes, store_, codec);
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
