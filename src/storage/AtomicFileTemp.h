#pragma once

#include <string>
#include <sys/types.h>

class FileLayer;

// The hidden temporary files that a save writes beside a file. Their names
// are short and of one length whatever the file's name, so that every name
// the file system takes can be saved, and they tell the file, the machine and
// the process that made them, so that what a killed save left is found.
namespace AtomicFileTemp {

// The temporary name for target, in target's folder, of process pid.
std::string NameFor(const std::string& target, pid_t pid);

// Removes target's temporary files made on this machine by processes that
// no longer run. Failures are ignored: a leftover costs only room.
void RemoveLeftovers(FileLayer& files, const std::string& target);

}  // namespace AtomicFileTemp
