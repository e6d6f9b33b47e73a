/*
 * Runs the page editor's insert or delete on each shown page the menu target marks. It then marks
 * the book changed and resets the target flags, on failure too, before rethrowing. Turn and
 * TurnTwice hand their code to the book's display unchanged.
 */
#include "menus/PageCommands.h"

#include "core/Book.h"
#include "menus/MenuTarget.h"

PageCommands::PageCommands(Book& book, MenuTarget& target) : book_(book), target_(target) {}

template <typename Edit>
void PageCommands::OnTargetPage(Edit edit)
{
    // Read the counter afresh for the second test: the first may have moved it.
    if (target_.LeftSelected) {
        edit(book_.Store.CurrentPage);
    }
    if (target_.RightSelected) {
        // The right page is the slot after the current one, so CurrentPage 4 edits page 5. The sum
        // is an int, so it is cast back.
        edit(static_cast<int16_t>(book_.Store.CurrentPage + 1));
    }
}

void PageCommands::Insert()
{
    try {
        OnTargetPage([this](int16_t page) { book_.Editor.InsertPage(page); });
    } catch (...) {
        book_.Flags.PageInserted = true;
        target_.MenuFlagReset();
        throw;
    }
    book_.Flags.PageInserted = true;
    target_.MenuFlagReset();
}

void PageCommands::Delete()
{
    try {
        OnTargetPage([this](int16_t page) { book_.Editor.DeletePage(page); });
    } catch (...) {
        book_.Flags.PageDeleted = true;
        target_.MenuFlagReset();
        throw;
    }
    book_.Flags.PageDeleted = true;
    target_.MenuFlagReset();
}

void PageCommands::Turn(uint8_t code)
{
    book_.Display.TurnPage(code);
}

void PageCommands::TurnTwice(uint8_t code)
{
    book_.Display.TurnLeaf(code);
}
