#pragma once

// A library the program loads on first use rather than at its start, so
// that the cover does not pay for what only speaking needs (espeak-ng and
// the sound server's client with theirs, some 1.6 MiB). Loaded once and kept
// until the process ends.
namespace SharedLibrary {

// The library by its file name ("libespeak-ng.so.1"), or null when the
// system has none.
void* Open(const char* fileName);

// The function named in an opened library, or null.
void* Symbol(void* library, const char* name);

// The function as its own type, taken from its declaration without
// naming the function itself, which would link the library again:
// Resolve<decltype(pa_simple_new)>(library, "pa_simple_new").
template <typename Function>
Function* Resolve(void* library, const char* name)
{
    return library != nullptr ? reinterpret_cast<Function*>(Symbol(library, name)) : nullptr;
}

}  // namespace SharedLibrary
