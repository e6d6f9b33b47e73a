#include "speech/SharedLibrary.h"

#include <dlfcn.h>

namespace SharedLibrary {

void* Open(const char* fileName)
{
    // Never closed: espeak-ng keeps its state for the whole process.
    return dlopen(fileName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
}

void* Symbol(void* library, const char* name) { return dlsym(library, name); }

}  // namespace SharedLibrary
