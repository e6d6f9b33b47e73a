#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/BookSource.h"
#include "wordlists/ListContent.h"
#include "wordlists/ListKind.h"

class AnsiCodec;
class KvtmlCodec;

// A word list file turned into what opening a book reads: the pages of its
// leaves, and what to tell about rows that did not read as two columns.
namespace ListFile {

// Tab- and comma-separated lists in the encodings books come in: a UTF-8 or
// UTF-16 mark, else valid UTF-8, else the code page. Without kvtml, a .kvtml
// list reads as no leaves.
ListContent Read(ListKind kind, std::string_view bytes, AnsiCodec& codec, const KvtmlCodec* kvtml);

// The leaves as a book's lines: word, meaning, word, meaning, ... More
// pages than a book holds throw RunError(9), as such a book does.
BookSource Pages(const ListContent& content);

// "120 行を読み込みました（3 行目、57 行目は列が 1 つです）", or nothing
// when every row read as a word and its meaning.
std::u16string Message(const ListContent& content);

// A list opened as a book: its pages and what to tell.
struct Opened {
    BookSource Source;
    std::u16string Message;
};

// Nothing when the file is no word list (ListKinds::Recognise).
std::optional<Opened> Open(std::u16string_view fileName, std::string_view bytes, AnsiCodec& codec,
                           const KvtmlCodec* kvtml);

}  // namespace ListFile
