/*
 * Drives the practice tools over the two page windows: a sheet that covers a page until it is
 * revealed, and review rounds reported in a bar below the pages. Everything is made on the first
 * toggle through Made, which also wires the page-shown signals and the bar's keys; until then the
 * queries answer null or false and the other steps return early. Each change of the sheet ends in
 * Apply, which pushes it to the covers and the text boxes. A round keeps the sheet and the page
 * with the keyboard, and EndRound gives both back.
 */
#include "windows/PracticeCommand.h"

#include <QApplication>

#include <random>
#include <utility>

#include "core/Book.h"
#include "core/CommandGate.h"
#include "platform/RunError.h"
#include "practice/PracticeClock.h"
#include "practice/PracticeSession.h"
#include "practice/ProgressFile.h"
#include "practice/Sheet.h"
#include "windows/HiddenPage.h"
#include "windows/PageTextBox.h"
#include "windows/PageWindow.h"
#include "windows/PracticeBar.h"

// Members are built in declaration order, so Clock and File exist before Session is built from
// them; moving Session above them would hand it members not yet built.
struct PracticeCommand::Parts {
    Parts(Book& book, PageWindow& left, PageWindow& right, const Options& options)
        : File(*options.Files, options.Folders), Session(book.Store, File, Clock),
          LeftCover(new HiddenPage(left)), RightCover(new HiddenPage(right)), Bar(left, right)
    {
    }

    SystemPracticeClock Clock;
    ProgressFile File;
    PracticeSession Session;
    Sheet TheSheet;
    // Owned by their windows.
    HiddenPage* LeftCover;
    HiddenPage* RightCover;
    PracticeBar Bar;
    // What the round found and gives back when it ends.
    Sheet SheetBeforeRound;
    PageWindow* KeyboardBeforeRound = nullptr;
    // The page that had the keyboard when the sheet was laid on.
    PageWindow* KeyboardBeforeSheet = nullptr;
};

PracticeCommand::PracticeCommand(Book& book, PageWindow& left, PageWindow& right, Options options)
    : book_(book), left_(left), right_(right), options_(std::move(options))
{
}

PracticeCommand::~PracticeCommand() = default;

PracticeCommand::Parts& PracticeCommand::Made()
{
    // The connections are made only together with the parts, so repeated calls never wire a second
    // handler.
    if (!parts_) {
        parts_ = std::make_unique<Parts>(book_, left_, right_, options_);
        connect(&left_, &PageWindow::PageShown, this, &PracticeCommand::PageTurned);
        connect(&right_, &PageWindow::PageShown, this, &PracticeCommand::PageTurned);
        PracticeBar& bar = parts_->Bar;
        // The bar's keys run through the command gate like any other command.
        connect(&bar, &PracticeBar::revealRequested, this, [this] { RunGated([this] { Reveal(); }); });
        connect(&bar, &PracticeBar::answered, this, [this](bool known) { RunGated([this, known] { Answer(known); }); });
        connect(&bar, &PracticeBar::endRequested, this, [this] { RunGated([this] { EndRound(); }); });
    }
    return *parts_;
}

PracticeBar* PracticeCommand::Bar() const { return parts_ ? &parts_->Bar : nullptr; }

HiddenPage* PracticeCommand::Cover(bool left) const
{
    if (!parts_) {
        return nullptr;
    }
    return left ? parts_->LeftCover : parts_->RightCover;
}

bool PracticeCommand::IsSheetOn() const { return parts_ && parts_->TheSheet.IsOn(); }
bool PracticeCommand::InRound() const { return parts_ && parts_->Session.InRound(); }

void PracticeCommand::RunGated(const std::function<void()>& command)
{
    if (options_.Gate != nullptr) {
        options_.Gate->Run(command);
    } else {
        // With no gate the command runs at once.
        command();
    }
}

PageWindow* PracticeCommand::PageWithKeyboard() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return nullptr;
    }
    if (focus == &left_ || focus == left_.txtMain) {
        return &left_;
    }
    if (focus == &right_ || focus == right_.txtMain) {
        return &right_;
    }
    return nullptr;
}

void PracticeCommand::ReturnKeyboard(PageWindow* page)
{
    if (page == nullptr || page->isHidden()) {
        return;
    }
    page->activateWindow();
    page->raise();
    // A page still covered keeps the keyboard in its window.
    if (page->txtMain->isHidden()) {
        page->setFocus(Qt::OtherFocusReason);
    } else {
        page->txtMain->setFocus(Qt::OtherFocusReason);
    }
}

void PracticeCommand::ToggleSheet(PracticeSide side)
{
    Parts& parts = Made();
    // The sheet is locked while a round owns it.
    if (parts.Session.InRound()) {
        return;
    }
    Sheet& sheet = parts.TheSheet;
    // Toggling the side already covered takes the sheet away and gives the keyboard back to the
    // page saved when the sheet was laid on.
    if (sheet.IsOn() && sheet.Side() == side) {
        sheet.TakeAway();
        PageWindow* page = parts.KeyboardBeforeSheet;
        // Apply comes first, so ReturnKeyboard sees the text box as the covers now leave it.
        Apply();
        ReturnKeyboard(page);
        return;
    }
    // Only the first lay-on records the keyboard; moving the sheet to the other side keeps that
    // record.
    if (!sheet.IsOn()) {
        parts.KeyboardBeforeSheet = PageWithKeyboard();
    }
    sheet.LayOn(side);
    Apply();
}

void PracticeCommand::Reveal()
{
    if (!parts_ || !parts_->TheSheet.IsOn()) {
        return;
    }
    parts_->TheSheet.Reveal();
    Apply();
}

void PracticeCommand::Apply()
{
    const Sheet& sheet = parts_->TheSheet;
    for (PageWindow* page : {&left_, &right_}) {
        // Typing would be edits the learner cannot see, and Space and the
        // digits are the sheet's own.
        page->txtMain->setReadOnly(sheet.IsOn());
    }
    parts_->LeftCover->SetCovered(sheet.Covers(true));
    parts_->RightCover->SetCovered(sheet.Covers(false));
}

void PracticeCommand::PageTurned()
{
    if (!parts_ || !parts_->TheSheet.IsOn()) {
        return;
    }
    parts_->TheSheet.CoverAgain();
    Apply();
}

void PracticeCommand::ToggleRound(PracticeSide side)
{
    Parts& parts = Made();
    if (parts.Session.InRound()) {
        EndRound();
        return;
    }
    parts.SheetBeforeRound = parts.TheSheet;
    parts.KeyboardBeforeRound = PageWithKeyboard();
    std::random_device seed;
    // Two 32-bit draws make one 64-bit seed: the first fills the high half, the second the low
    // half.
    parts.Session.Start(options_.BookFileName(), side, (uint64_t{seed()} << 32) | seed());
    parts.TheSheet.LayOn(side);
    Apply();
    parts.Bar.Open();
    ShowLeaf();
}

void PracticeCommand::ShowLeaf()
{
    PracticeSession& session = parts_->Session;
    // A finished round turns no page; only the bar's text changes.
    if (!session.IsDone()) {
        const int page = session.WordPageNow();
        book_.Store.CurrentPage = static_cast<int16_t>(page);
        try {
            book_.Display.ShowPages();
        } catch (const RunError&) {
            // A page the view refused shows as it could, as after any turn.
        }
        // A page that showed anew was covered by the turn; one that did not
        // (the same leaf again) is covered here.
        PageTurned();
        // With WordPageNow at 12 the left window shows 12 and the right 13; HideLeft emits 13, any
        // other side emits 12.
        const bool wordsCovered = parts_->TheSheet.Side() == PracticeSide::HideLeft;
        emit leafShown(wordsCovered ? page + 1 : page);
    }
    UpdateBar();
}

void PracticeCommand::Answer(bool known)
{
    // An answer counts only in an unfinished round and after the sheet was revealed.
    if (!parts_ || !parts_->Session.InRound() || parts_->Session.IsDone() || !parts_->TheSheet.IsRevealed()) {
        return;
    }
    parts_->Session.Answer(known);
    ShowLeaf();
}

void PracticeCommand::EndRound()
{
    if (!parts_ || !parts_->Session.InRound()) {
        return;
    }
    parts_->Session.End();
    // The sheet returns to its state before the round, covered again.
    parts_->TheSheet = parts_->SheetBeforeRound;
    parts_->TheSheet.CoverAgain();
    Apply();
    // The keyboard goes to a page before the bar goes, so that a window
    // manager hands it over within the program.
    ReturnKeyboard(parts_->KeyboardBeforeRound != nullptr ? parts_->KeyboardBeforeRound : &left_);
    parts_->Bar.hide();
}

void PracticeCommand::UpdateBar()
{
    // The session's text becomes the bar's label and its accessible name.
    parts_->Bar.ShowText(QString::fromStdU16String(parts_->Session.BarText()));
}
