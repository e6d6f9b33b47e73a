#include "windows/FindCommand.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextCursor>

#include "core/Book.h"
#include "core/CommandGate.h"
#include "platform/RunError.h"
#include "windows/Announcer.h"
#include "windows/FindBox.h"
#include "windows/PageTextBox.h"
#include "windows/PageWindow.h"

namespace {

const QString NotFound = QStringLiteral("見つかりません");

SearchDirection Direction(bool forward)
{
    return forward ? SearchDirection::Forward : SearchDirection::Backward;
}

}  // namespace

FindCommand::FindCommand(Book& book, PageWindow& left, PageWindow& right, CommandGate* gate)
    : book_(book), left_(left), right_(right), gate_(gate)
{
}

FindCommand::~FindCommand() = default;

FindBox& FindCommand::Box()
{
    if (!box_) {
        box_ = std::make_unique<FindBox>(left_, right_);
        connect(box_.get(), &FindBox::searchRequested, this, &FindCommand::SearchFromBox);
        connect(box_.get(), &FindBox::closed, this, &FindCommand::ReturnKeyboard);
    }
    return *box_;
}

void FindCommand::Open()
{
    Box().Open();
}

void FindCommand::Again(bool forward)
{
    if (book_.Search.LastText().empty()) {
        return;
    }
    const ShownTexts typed = Typed();
    try {
        Report(book_.Search.SearchAgain(Direction(forward), &typed));
    } catch (const RunError&) {
        // The store stays as the search left it; the view shows what it could.
    }
}

void FindCommand::SearchFromBox(bool forward)
{
    const std::u16string word = Box().txtFind->text().toStdU16String();
    if (word.empty()) {
        Box().ShowStatus({});
        return;
    }
    const auto search = [&] {
        const ShownTexts typed = Typed();
        try {
            Report(book_.Search.Search(word, Direction(forward), &typed));
        } catch (const RunError&) {
            // As for any turn: the book stays where the refusal left it.
        }
    };
    if (gate_ != nullptr) {
        gate_->Run(search);
    } else {
        search();
    }
}

void FindCommand::Report(const std::optional<FoundText>& found)
{
    if (!found) {
        Box().ShowStatus(NotFound);
        QApplication::beep();
        if (announcer_ != nullptr) {
            announcer_->Announce(NotFound);
        }
        return;
    }
    Box().ShowStatus({});
    lastFound_ = found->Page;
    SelectMatch(*found);
    if (announcer_ != nullptr) {
        announcer_->AnnouncePage(WindowShowing(found->Page));
    }
}

PageWindow& FindCommand::WindowShowing(int page) const
{
    return page == right_.ShownPage() ? right_ : left_;
}

void FindCommand::SelectMatch(const FoundText& found)
{
    PageTextBox* text = WindowShowing(found.Page).txtMain;
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(static_cast<int>(found.Start));
    cursor.setPosition(static_cast<int>(found.Start + found.Length), QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    // The box's own scrolling would cut the found line's letters.
    text->KeepCaretInView();
}

ShownTexts FindCommand::Typed() const
{
    // A page kept waiting under the cover holds an old text, not typing.
    ShownTexts typed;
    if (left_.IsPageLive()) {
        typed.Left = left_.txtMain->PageText();
    }
    if (right_.IsPageLive()) {
        typed.Right = right_.txtMain->PageText();
    }
    return typed;
}

void FindCommand::ReturnKeyboard()
{
    // The page last found, on the right when it is the book's last page or
    // an even page of a book turned by leaves; the left page when the book
    // has turned since.
    PageWindow& page = lastFound_ == right_.ShownPage() ? right_ : left_;
    if (page.isHidden()) {
        return;
    }
    page.activateWindow();
    page.raise();
    page.txtMain->setFocus(Qt::OtherFocusReason);
}
