#pragma once

#include <string>

class FileLayer;

// The hidden temporary files that a save writes beside a file. Their names
// are short and of one length whatever the file's name, so that every name
// the file system takes can be saved, and they tell the file they belong to.
// The saving process holds a lock on its temporary file until the file is in
// place: a file of the name that nobody locks is what a killed save left.
namespace AtomicFileTemp {

// Creates a new temporary file for target in target's folder, readable by
// its owner only, and locks it. Returns the descriptor and sets temp to the
// file's name, or returns minus the errno value.
int Create(FileLayer& files, const std::string& target, std::string& temp);

// Whether name (a name in target's folder, without the folder) is one of
// target's temporary files.
bool IsTempOf(const std::string& target, const std::string& name);

// Removes target's temporary files that no process holds locked. Failures
// are ignored: a leftover costs only room.
void RemoveLeftovers(FileLayer& files, const std::string& target);

}  // namespace AtomicFileTemp
