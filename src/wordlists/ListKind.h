#pragma once

#include <string_view>

// The kinds of word list the program opens as leaves.
enum class ListKind { None, Tsv, Csv, Kvtml };

namespace ListKinds {

// By the name's extension (.tsv, .csv, .kvtml, in any case), or, for any
// other name, by a first line that is one of the header lines a flash-card
// program writes above its plain-text notes ("#separator:tab", "#html:true",
// "#columns:..."). Only the first bytes are looked at, so that telling a
// book from a list costs nothing for a large book.
ListKind Recognise(std::u16string_view fileName, std::string_view bytes);

// Whether the line (without its end) is such a header line.
bool IsHeaderLine(std::u16string_view line);

}  // namespace ListKinds
