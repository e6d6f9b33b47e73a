#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QObject>

#include "platform/ProgramFolders.h"
#include "practice/Leaves.h"

class Book;
class CommandGate;
class FileLayer;
class HiddenPage;
class PageWindow;
class PracticeBar;
class PracticeSession;

// Practising with the book from the windows: F5 lays the sheet over the
// right pages (Shift+F5 the left), Space or Enter shows the covered page,
// and every page turned to arrives covered again; pages take no typing
// while the sheet is on. F6 (Shift+F6 the other way) starts a review round
// of the leaves due, with the practice bar below the book. Nothing of it is
// made before the first F5 or F6, and the book itself is never written.
class PracticeCommand : public QObject {
    Q_OBJECT
public:
    struct Options {
        ProgramFolders Folders;
        FileLayer* Files = nullptr;
        // The open book's full file name, which finds its progress.
        std::function<std::u16string()> BookFileName;
        CommandGate* Gate = nullptr;
    };

    PracticeCommand(Book& book, PageWindow& left, PageWindow& right, Options options);
    ~PracticeCommand() override;

    void ToggleSheet(PracticeSide side);
    // Starts a round, or ends the one going.
    void ToggleRound(PracticeSide side);
    void Reveal();
    bool IsSheetOn() const;
    bool InRound() const;

    // Made on first use; null before.
    PracticeBar* Bar() const;
    HiddenPage* Cover(bool left) const;

signals:
    // A leaf of a round is shown; the page given is the one left in sight
    // (the word, or the meaning when the words are covered), for whoever
    // reads it aloud.
    void leafShown(int shownPage);

private:
    struct Parts;
    Parts& Made();
    void Apply();
    void PageTurned();
    void ShowLeaf();
    void Answer(bool known);
    void EndRound();
    void UpdateBar();
    void ReturnKeyboard(PageWindow* page);
    PageWindow* PageWithKeyboard() const;
    void RunGated(const std::function<void()>& command);

    Book& book_;
    PageWindow& left_;
    PageWindow& right_;
    Options options_;
    std::unique_ptr<Parts> parts_;
};
