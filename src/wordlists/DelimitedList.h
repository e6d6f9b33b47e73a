#pragma once

#include <string_view>

#include "wordlists/ListContent.h"
#include "wordlists/ListKind.h"

// Tab- and comma-separated lists read as leaves. Quoted fields are read as
// RFC 4180 has them, in both kinds: a field that starts with a quote runs to
// the next quote that is not doubled, over separators and line breaks; a
// break inside becomes a space, since a page is one line. Header lines at
// the top name the separator and the columns that are no part of a note
// (tags, deck, note type, id); they are left out. Blank lines are no rows.
namespace DelimitedList {

// kind: Tsv or Csv. A CSV without a header line naming the separator is
// separated by tabs when its first row holds one, else by commas, else by
// semicolons when it holds those.
ListContent Read(std::u16string_view text, ListKind kind);

}  // namespace DelimitedList
