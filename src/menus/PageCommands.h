#pragma once

#include <cstdint>

class Book;
struct MenuTarget;

// The page items of the main menu: insert and delete on the page the menu
// was opened from, and the page-switch items.
class PageCommands {
public:
    PageCommands(Book& book, MenuTarget& target);

    // Both set their change flag and clear the target flags however the
    // page store answered, also when a page view refused a value (which
    // then passes on to the caller).
    void Insert();
    void Delete();

    void Turn(uint8_t code);
    // The first turn ends, question and display included, before the second.
    void TurnTwice(uint8_t code);

private:
    template <typename Edit>
    void OnTargetPage(Edit edit);

    Book& book_;
    MenuTarget& target_;
};
