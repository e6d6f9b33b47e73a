#pragma once

#include <string>
#include <vector>

#include "platform/ProgramFolders.h"

// What the arguments after the program's name ask for. Everything is one
// book name, as typed names with blanks arrive split into several
// arguments; only a first argument that begins with "--" is read as an
// option, so that a book named so opens as "./--name" or after "--".
// Qt's own options (-session ID, -display DISPLAY, -name NAME, -reverse and
// the rest Qt reads) at the start are Qt's and never part of the name: a
// session manager restarts the program with them.
struct CommandLine {
    enum class Action { OpenBook, Help, Version, Misused };

    Action What = Action::OpenBook;
    // The book's name as typed, the arguments joined by one blank; empty
    // for a new book.
    std::string BookText;
    // For Misused: the whole command line that could not be understood.
    std::string Offending;
    // Qt's options from the start of the line, each with its value, as given.
    std::vector<std::string> QtArguments;

    static CommandLine Parse(const std::vector<std::string>& arguments);
};

// The texts printed for --help, --version and a misused option, in UTF-8.
std::string UsageText(const ProgramFolders& folders);
std::string VersionText();
std::string MisuseText(const CommandLine& line);
