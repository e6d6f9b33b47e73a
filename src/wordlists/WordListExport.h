#pragma once

#include <string>

class clsFileManage;
class CommonDialog;
class FileLayer;
class KvtmlCodec;
class MessageBox;
class PageStore;

// Saves the book as a word list through the save dialog, whose filters are
// the list formats. A list is a copy: the book's name, files and change
// flags stay as they are, and so do the dialog's settings for the book's
// own commands.
class WordListExport {
public:
    WordListExport(const PageStore& store, const clsFileManage& bookFile, CommonDialog& dialog,
                   MessageBox& messages, FileLayer& files, const KvtmlCodec& kvtml);

    void SaveAsList();

private:
    bool Write(const std::u16string& fileName, int format);

    const PageStore& store_;
    const clsFileManage& bookFile_;
    CommonDialog& dialog_;
    MessageBox& messages_;
    FileLayer& files_;
    const KvtmlCodec& kvtml_;
};
