#pragma once

#include <string>

#include "storage/FileIdentity.h"

class FileLayer;
class MessageBox;
class PageStyleFile;

// Writes the book's text file and its style file as one save. Both new files
// are written and synced before either takes its place, and then the two
// renames follow each other, the text first: a failure before them leaves
// both old files, and only a crash between them leaves the new text beside
// the old styles. Shows its own failures ("File_Save Error-" for the text,
// "BinarySave Error-" for the styles) and returns whether both were saved.
namespace BookSave {

// With newText, a text file that appeared under its name since the name was
// found free is not replaced: the save fails (75), and the next one looks for
// a free name again.
// written, when given, becomes the identity of the text file as saved.
bool Save(FileLayer& files, MessageBox& messages, PageStyleFile& styles, const std::string& textName,
          std::string textBytes, bool newText = false, FileIdentity* written = nullptr);

}  // namespace BookSave
