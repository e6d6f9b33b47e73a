#pragma once

#include <cstdint>

class Book;
class CommandGate;

// Virtual-key codes and shift states as the keyboard reports them to the
// dispatcher; both are compared for equality.
namespace VirtualKey {
inline constexpr int16_t Tab = 9;
inline constexpr int16_t Enter = 13;
inline constexpr int16_t Escape = 27;
inline constexpr int16_t Space = 32;
inline constexpr int16_t Left = 37;
inline constexpr int16_t Up = 38;
inline constexpr int16_t Right = 39;
inline constexpr int16_t Down = 40;
inline constexpr int16_t Insert = 45;
inline constexpr int16_t Delete = 46;
inline constexpr int16_t E = 69;
inline constexpr int16_t F = 70;
inline constexpr int16_t I = 73;
inline constexpr int16_t N = 78;
inline constexpr int16_t O = 79;
inline constexpr int16_t S = 83;
inline constexpr int16_t Z = 90;
inline constexpr int16_t F3 = 114;
inline constexpr int16_t F5 = 116;
inline constexpr int16_t F6 = 117;
inline constexpr int16_t F9 = 120;
inline constexpr int16_t Apps = 93;  // the Menu key
inline constexpr int16_t F10 = 121;
}

namespace ShiftState {
inline constexpr int16_t Shift = 1;
inline constexpr int16_t Ctrl = 2;
inline constexpr int16_t Alt = 4;
inline constexpr int16_t CtrlShift = Ctrl + Shift;
}

// The commands a key can run that the book core does not own.
class KeyActions {
public:
    virtual ~KeyActions() = default;
    virtual void NewBook() = 0;
    virtual void OpenBook() = 0;   // with the open dialog
    virtual void SaveBook() = 0;   // under the current name, without a dialog
    virtual void End() = 0;        // the End command
    virtual void OpenCover() = 0;  // open the book from its cover
    virtual void CloseCover() = 0; // close the book to its cover
    virtual void OpenFind() = 0;   // the find box
    virtual void FindAgain(bool forward) = 0;  // the last search, without the box
    // Practice: the sheet over the right (or left) pages on and off, a
    // review round started, the covered page shown; and whether the sheet
    // lies on the book, which makes Space and Enter its keys.
    virtual void ToggleSheet(bool hideLeft) { (void)hideLeft; }
    virtual void StartRound(bool hideLeft) { (void)hideLeft; }
    virtual void Reveal() {}
    virtual bool IsSheetOn() const { return false; }
    virtual void Speak() = 0;      // the page with the keyboard; again: stop
    virtual void SwitchPracticeSpeech() = 0;  // speaking each new leaf in practice
    // The book saved as a word list, through the save dialog.
    virtual void SaveAsList() {}
};

// Turns a key and its shift state into a command. Keeps no state: whether
// the book is open is told with every key.
class KeyCommand {
public:
    // gate: when given, a key is refused while another command waits.
    KeyCommand(Book& book, KeyActions& actions, CommandGate* gate = nullptr);

    // True when the key is a command in this state (whether or not the
    // command then changed anything); such a key must not also be typed.
    // With the practice sheet on, Space and Enter reveal the covered page.
    static bool IsCommand(int16_t keyCode, int16_t shift, bool bookOpen, bool sheetOn = false);
    // Whether the sheet lies on the book now, as the actions tell.
    bool IsSheetOn() const { return actions_.IsSheetOn(); }

    // The keys that open a page's main menu, as a right-click on its handle
    // does: the Menu key with any shift state, and Shift+F10. The page they
    // are typed into opens its own menu, so the window handles them.
    static bool IsMainMenuKey(int16_t keyCode, int16_t shift);

    // The keys that take back a page edit and make it again. A text box
    // that can still undo (or redo) typing of its own keeps them for that.
    static bool IsPageUndoKey(int16_t keyCode, int16_t shift);
    static bool IsPageRedoKey(int16_t keyCode, int16_t shift);

    // Runs the command of the key, if any; returns IsCommand's answer, also
    // when the gate refused the command.
    // A page view's refusal (RunError) passes to the caller.
    bool Run(int16_t keyCode, int16_t shift, bool bookOpen);

private:
    enum class Command { None, End, Turn, TurnTwice, Close, Open, Insert, Delete, New, OpenFile, Save,
                         Find, FindNext, FindPrevious, Sheet, SheetOtherWay, Round, RoundOtherWay, Reveal,
                         Speak, SwitchPracticeSpeech, UndoPageEdit, RedoPageEdit,
                         SaveList };
    struct Match {
        Command command = Command::None;
        uint8_t turnCode = 0;
    };
    static Match Find(int16_t keyCode, int16_t shift, bool bookOpen, bool sheetOn);
    void Execute(const Match& match);
    void EditPages(bool insert);

    Book& book_;
    KeyActions& actions_;
    CommandGate* gate_;
};
