#pragma once

#include <string>

class Book;
class MessageBox;
class ProgramSteps;

// The program's start and its End command.
class Lifecycle {
public:
    Lifecycle(Book& book, MessageBox& messages, ProgramSteps& steps);

    // commandLine: the whole text after the program's name.
    void Main(const std::u16string& commandLine);
    // Returns false when the program goes on: the user cancelled, or the
    // save they asked for did not succeed and their work would be lost.
    bool mnu_End_Click();

private:
    Book& book_;
    MessageBox& messages_;
    ProgramSteps& steps_;
};
