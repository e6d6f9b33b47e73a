#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/FontRecord.h"

class PageStore;

// What a book's file looked like when a copy was taken, so that the offer
// can tell the user that the file has changed since.
struct FileStamp {
    bool Exists = false;
    int64_t Size = 0;
    int64_t ModifiedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

// A recovery copy: the book's pages and their looks as they were in memory,
// with the book's name, the time the copy was taken and its file's stamp.
//
// The file is a header and a body. The body (pages, looks, counters) is made
// from the store on the program's thread; the header is added by whoever
// writes the file, so that the book file's stamp is taken off that thread.
struct RecoveryCopy {
    struct Page {
        std::u16string Text;
        FontSpec Font;
        int32_t Color = 0;
    };

    std::u16string BookName;
    int64_t TakenAt = 0;  // seconds since the epoch
    FileStamp BookStamp;
    int16_t PageCount = 2;
    int16_t CurrentPage = 1;
    std::vector<Page> Pages;

    static std::string Body(const PageStore& store);
    static std::string Header(const std::u16string& bookName, int64_t takenAt, const FileStamp& stamp);
    // Nothing for bytes that are no whole copy (cut short, another file).
    static std::optional<RecoveryCopy> Parse(const std::string& bytes);

    // Puts the pages into the store; the slots the copy does not hold take
    // the look of a cleared slot, so that turning past the end shows no
    // leftover of the book as read from its file.
    void ApplyTo(PageStore& store) const;
};
