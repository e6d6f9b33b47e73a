#pragma once

#include <string>

class clsFileManage;
class FileLayer;
class FontFamilies;
class MessageBox;
class PageStore;

// The page style file beside the book: the book's name with its last
// extension replaced by ".kdt" (toeic.part1.txt: toeic.part1.kdt), or the file
// of that name in another letter case where only such a one is there. Each operation shows its own failure and returns normally; the
// result only tells a caller that wants to know.
class PageStyleFile {
public:
    PageStyleFile(PageStore& store, clsFileManage& BookFile, MessageBox& messages,
                  FileLayer& files);

    // A missing style file reads as zero bytes and is not created. A page
    // whose records name no font takes the default font and colour.
    bool LoadStyles();

    // Where names the code page cannot hold find their Latin names.
    void UseFontFamilies(FontFamilies* families) { families_ = families; }

    // The style file's name for the book BookFile names now; one stat, and
    // a look through the folder only where no file has the exact name.
    std::string StyleFileName() const;
    // What a save writes: the old file with the book's records put in, so
    // records of pages beyond the book stay. Failures throw RunError.
    std::string StyleBytes();

private:
    PageStore& store_;
    clsFileManage& bookFile_;
    MessageBox& messages_;
    FileLayer& files_;
    FontFamilies* families_ = nullptr;
};
