#pragma once

#include <cstdint>
#include <string>

// The question asked when a book with a recovery copy is opened: the book's
// file name, when the copy was taken (local time), and whether the file has
// changed since.
std::u16string RecoveryQuestion(const std::u16string& bookName, int64_t takenAt, bool fileChanged);
