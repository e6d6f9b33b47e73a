// Reads each book named on standard input, one name a line, as the program
// opens it, and prints the encoding it is read in: "cp932", "utf8", "utf16le"
// or "utf16be". bench/book_encodings.py counts books read in the wrong one.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "storage/BookSource.h"

namespace {

const char* NameOf(BookFormat::TextEncoding encoding)
{
    switch (encoding) {
    case BookFormat::TextEncoding::Utf8: return "utf8";
    case BookFormat::TextEncoding::Utf16LE: return "utf16le";
    case BookFormat::TextEncoding::Utf16BE: return "utf16be";
    case BookFormat::TextEncoding::CodePage: break;
    }
    return "cp932";
}

}  // namespace

int main()
{
    std::string path;
    while (std::getline(std::cin, path)) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        std::cout << NameOf(BookSource::Read(std::move(bytes)).Format.Encoding) << '\n';
    }
    return 0;
}
