#pragma once

#include <string>

class clsFileManage;
class FileLayer;

// A book that was neither read from its file nor written by this run must
// not replace a file of its name: yesterday's new book has the same name.
namespace FreeBookName {

// Gives BookFile the first of "Name.ext", "Name (2).ext", "Name (3).ext", ...
// in its folder under which neither the book nor its style file exists.
// Returns whether the name changed.
bool Take(FileLayer& files, clsFileManage& BookFile);

}  // namespace FreeBookName
