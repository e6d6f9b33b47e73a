/*
 * Turns a key, its shift state, whether the book is open and whether the practice sheet is on into
 * one command through a fixed table, then runs it on the book or the KeyActions. Find is static
 * and shared by IsCommand and Run, so both give the same answer for a key. Execute sends page
 * turns and history steps to the book, Insert and Delete to EditPages, and the rest to the
 * actions.
 */
#include "core/KeyCommand.h"

#include "core/Book.h"
#include "core/CommandGate.h"

namespace {

// Esc, Insert and Delete ignore the shift state; every other row names one.
constexpr int16_t AnyShift = -1;

// One key's conditions: needsOpen and needsClosed limit the row to an open or a closed book, a row
// with neither fits both, and needsSheet also wants the practice sheet on.
struct Row {
    int16_t key;
    int16_t shift;
    bool needsOpen;
    bool needsClosed;
    bool needsSheet = false;
};

}  // namespace

KeyCommand::KeyCommand(Book& book, KeyActions& actions, CommandGate* gate)
    : book_(book), actions_(actions), gate_(gate)
{
}

// Walks the table in order and returns the first row whose key, shift and state all fit, or a
// default Match of None with turn code 0. For example Left with Ctrl on an open book gives
// TurnTwice toward Previous; the same key on a closed book fits no row and gives None.
KeyCommand::Match KeyCommand::Find(int16_t keyCode, int16_t shift, bool bookOpen, bool sheetOn)
{
    struct Entry {
        Row row;
        Match match;
    };
    using C = Command;
    // No two rows share a key and a shift, so order decides nothing now; a row added before
    // another with the same key and shift would hide it whenever both fit.
    static constexpr Entry table[] = {
        {{VirtualKey::Escape, AnyShift, false, false}, {C::End, 0}},
        {{VirtualKey::Left, ShiftState::CtrlShift, true, false}, {C::Turn, TurnCode::Previous}},
        {{VirtualKey::Left, ShiftState::Ctrl, true, false}, {C::TurnTwice, TurnCode::Previous}},
        {{VirtualKey::Right, ShiftState::CtrlShift, true, false}, {C::Turn, TurnCode::Next}},
        {{VirtualKey::Right, ShiftState::Ctrl, true, false}, {C::TurnTwice, TurnCode::Next}},
        {{VirtualKey::Up, ShiftState::CtrlShift, true, false}, {C::Close, 0}},
        {{VirtualKey::Up, ShiftState::Ctrl, true, false}, {C::Turn, TurnCode::First}},
        {{VirtualKey::Down, ShiftState::CtrlShift, false, true}, {C::Open, 0}},
        {{VirtualKey::Down, ShiftState::Ctrl, true, false}, {C::Turn, TurnCode::Last}},
        {{VirtualKey::Insert, AnyShift, true, false}, {C::Insert, 0}},
        {{VirtualKey::Delete, AnyShift, true, false}, {C::Delete, 0}},
        // Insert with every shift state is a screen reader's own key.
        {{VirtualKey::I, ShiftState::Ctrl, true, false}, {C::Insert, 0}},
        {{VirtualKey::N, ShiftState::Ctrl, true, false}, {C::New, 0}},
        {{VirtualKey::O, ShiftState::Ctrl, true, false}, {C::OpenFile, 0}},
        {{VirtualKey::S, ShiftState::Ctrl, true, false}, {C::Save, 0}},
        // Ctrl+E is the text box's end of line on X11.
        {{VirtualKey::E, ShiftState::CtrlShift, true, false}, {C::SaveList, 0}},
        {{VirtualKey::F, ShiftState::Ctrl, true, false}, {C::Find, 0}},
        {{VirtualKey::F3, 0, true, false}, {C::FindNext, 0}},
        {{VirtualKey::F3, ShiftState::Shift, true, false}, {C::FindPrevious, 0}},
        {{VirtualKey::F5, 0, true, false}, {C::Sheet, 0}},
        {{VirtualKey::F5, ShiftState::Shift, true, false}, {C::SheetOtherWay, 0}},
        {{VirtualKey::F6, 0, true, false}, {C::Round, 0}},
        {{VirtualKey::F6, ShiftState::Shift, true, false}, {C::RoundOtherWay, 0}},
        {{VirtualKey::Space, 0, true, false, true}, {C::Reveal, 0}},
        {{VirtualKey::Enter, 0, true, false, true}, {C::Reveal, 0}},
        // Speaking reads the left page under the closed cover too.
        {{VirtualKey::F9, 0, false, false}, {C::Speak, 0}},
        {{VirtualKey::F9, ShiftState::Shift, false, false}, {C::SwitchPracticeSpeech, 0}},
        {{VirtualKey::Z, ShiftState::Ctrl, true, false}, {C::UndoPageEdit, 0}},
        {{VirtualKey::Z, ShiftState::CtrlShift, true, false}, {C::RedoPageEdit, 0}},
    };
    for (const Entry& entry : table) {
        const Row& row = entry.row;
        // A row with AnyShift fits every shift state; the others want the exact value, so
        // Ctrl+Shift never matches a Ctrl row.
        if (row.key != keyCode || (row.shift != AnyShift && row.shift != shift)) {
            continue;
        }
        if ((row.needsOpen && !bookOpen) || (row.needsClosed && bookOpen) || (row.needsSheet && !sheetOn)) {
            continue;
        }
        return entry.match;
    }
    return {};
}

bool KeyCommand::IsCommand(int16_t keyCode, int16_t shift, bool bookOpen, bool sheetOn)
{
    return Find(keyCode, shift, bookOpen, sheetOn).command != Command::None;
}

bool KeyCommand::IsMainMenuKey(int16_t keyCode, int16_t shift)
{
    // Apps counts with any shift state, F10 only with Shift alone.
    return keyCode == VirtualKey::Apps || (keyCode == VirtualKey::F10 && shift == ShiftState::Shift);
}

bool KeyCommand::IsPageUndoKey(int16_t keyCode, int16_t shift)
{
    return keyCode == VirtualKey::Z && shift == ShiftState::Ctrl;
}

bool KeyCommand::IsPageRedoKey(int16_t keyCode, int16_t shift)
{
    return keyCode == VirtualKey::Z && shift == ShiftState::CtrlShift;
}

// The sheet state is asked of the actions at the time of the key, not told by the caller. True is
// returned whenever a row matched, whatever the gate then does with the command.
bool KeyCommand::Run(int16_t keyCode, int16_t shift, bool bookOpen)
{
    const Match match = Find(keyCode, shift, bookOpen, actions_.IsSheetOn());
    if (match.command == Command::None) {
        return false;
    }
    if (gate_ != nullptr) {
        gate_->Run([&] { Execute(match); });
    } else {
        Execute(match);
    }
    return true;
}

void KeyCommand::Execute(const Match& match)
{
    switch (match.command) {
    case Command::None:
        break;
    case Command::End:
        actions_.End();
        break;
    case Command::Turn:
        book_.Display.TurnPage(match.turnCode);
        break;
    case Command::TurnTwice:
        book_.Display.TurnLeaf(match.turnCode);
        break;
    case Command::Close:
        actions_.CloseCover();
        break;
    case Command::Open:
        actions_.OpenCover();
        break;
    case Command::Insert:
        EditPages(true);
        break;
    case Command::Delete:
        EditPages(false);
        break;
    case Command::New:
        actions_.NewBook();
        break;
    case Command::OpenFile:
        actions_.OpenBook();
        break;
    case Command::Save:
        actions_.SaveBook();
        break;
    case Command::Find:
        actions_.OpenFind();
        break;
    case Command::FindNext:
        actions_.FindAgain(true);
        break;
    case Command::FindPrevious:
        actions_.FindAgain(false);
        break;
    // Both sheet keys share one call, whose flag is true only for the other way; the round keys
    // work the same.
    case Command::Sheet:
    case Command::SheetOtherWay:
        actions_.ToggleSheet(match.command == Command::SheetOtherWay);
        break;
    case Command::Round:
    case Command::RoundOtherWay:
        actions_.StartRound(match.command == Command::RoundOtherWay);
        break;
    case Command::Reveal:
        actions_.Reveal();
        break;
    case Command::Speak:
        actions_.Speak();
        break;
    case Command::SwitchPracticeSpeech:
        actions_.SwitchPracticeSpeech();
        break;
    // Page undo and redo go straight to the book's history, not through the actions.
    case Command::UndoPageEdit:
        book_.History.Undo();
        break;
    case Command::RedoPageEdit:
        book_.History.Redo();
        break;
    case Command::SaveList:
        actions_.SaveAsList();
        break;
    }
}

// Inserts or deletes at the current page and marks the book edited when the page count changed or
// a full book's insert went through.
void KeyCommand::EditPages(bool insert)
{
    PageStore& store = book_.Store;
    const int16_t countBefore = store.PageCount;
    // Inserting into a full book keeps the count when the user lets the last
    // page go, so only the insert itself can tell whether it changed the
    // book. The mark is also made when showing the pages afterwards is
    // refused: the insert had been done by then.
    struct EditedMark {
        Book& book;
        int16_t countBefore;
        // Held by reference so the destructor sees the value as it stands after InsertPage.
        const bool& fullInsert;
        ~EditedMark()
        {
            if (book.Store.PageCount != countBefore || fullInsert) {
                book.Flags.BookEdited = true;
            }
        }
    };
    // Starts true for a full-book insert so that, if InsertPage leaves by an exception after
    // shifting the pages, the mark's destructor still sets the flag; a normal return replaces it
    // with InsertPage's answer, so a No leaves it false and the count unchanged.
    bool fullInsert = insert && countBefore == MaxPages;
    EditedMark mark{book_, countBefore, fullInsert};
    if (insert) {
        fullInsert = book_.Editor.InsertPage(store.CurrentPage) && fullInsert;
    } else {
        book_.Editor.DeletePage(store.CurrentPage);
    }
}
