#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QObject>

#include "core/BookSearch.h"

class Announcer;
class Book;
class CommandGate;
class FindBox;
class PageWindow;

// Finding a word in the book from the windows: Ctrl+F opens the find box,
// Enter and Shift+Enter in it search, F3 and Shift+F3 in a page search for
// the same word again. The page found is shown as any turn shows it, with
// the word selected; "見つかりません" when no page holds it.
class FindCommand : public QObject {
    Q_OBJECT
public:
    // gate: when given, a search from the box waits its turn like any
    // command; the keys of the pages pass through it already.
    FindCommand(Book& book, PageWindow& left, PageWindow& right, CommandGate* gate);
    ~FindCommand() override;

    void Open();
    // The last word again; nothing before the first search.
    void Again(bool forward);

    // Says the page found, or that the word is nowhere, to assistive technology.
    void AnnounceBy(Announcer* announcer) { announcer_ = announcer; }

    // Made on first use, so that the start does not pay for it.
    FindBox& Box();

private:
    void SearchFromBox(bool forward);
    void Report(const std::optional<FoundText>& found);
    void SelectMatch(const FoundText& found);
    PageWindow& WindowShowing(int page) const;
    ShownTexts Typed() const;
    void ReturnKeyboard();

    Book& book_;
    PageWindow& left_;
    PageWindow& right_;
    CommandGate* gate_;
    Announcer* announcer_ = nullptr;
    std::unique_ptr<FindBox> box_;
    int lastFound_ = 0;
};
