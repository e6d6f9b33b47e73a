#pragma once

#include "core/BookSearch.h"
#include "core/ChangeFlags.h"
#include "core/PageDisplay.h"
#include "core/PageEditor.h"
#include "core/PageHistory.h"
#include "core/PageStore.h"

class MessageBox;

// The book's whole state and its operations, owned by main() (and made
// afresh by every test).
class Book {
public:
    explicit Book(MessageBox& messages)
        : Display(Store, Flags, messages), Editor(Store, Display, messages),
          Search(Store, Display, Flags), History(Store, Display, Flags)
    {
        Editor.KeepHistory(&History);
        Display.KeepHistory(&History);
    }

    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    PageStore Store;
    ChangeFlags Flags;
    PageDisplay Display;
    PageEditor Editor;
    BookSearch Search;
    PageHistory History;
};
