#pragma once

#include <string>
#include <vector>

#include "wordlists/ListContent.h"

class PageStore;

// A book written as a word list: one row per leaf, the odd page then the
// even page after it.
namespace ListWriters {

// The leaves of pages 1 to PageCount; a last odd page has an empty meaning.
// A tab or a line break inside a page becomes a space.
std::vector<ListLeaf> LeavesOf(const PageStore& store);

// UTF-8 with the header lines a flash-card program reads as "two fields,
// tab-separated, plain text", LF line ends. A field that starts with a quote
// or "#" is quoted, so that it reads back as written.
std::string Tsv(const std::vector<ListLeaf>& leaves);

// RFC 4180: UTF-8 with a mark (which spreadsheets need to see UTF-8), CR LF,
// fields quoted when they hold a comma, a quote or start with "#".
std::string Csv(const std::vector<ListLeaf>& leaves);

}  // namespace ListWriters
