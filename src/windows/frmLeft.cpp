#include "windows/frmLeft.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <functional>
#include <vector>

#include "core/Book.h"
#include "core/CommandGate.h"
#include "platform/RunError.h"
#include "storage/clsFileManage.h"
#include "windows/Composition.h"
#include "windows/DropSequence.h"
#include "windows/FocusReturn.h"
#include "windows/KeyInput.h"
#include "windows/PageTextBox.h"
#include "windows/PointerInput.h"
#include "windows/PopupMenus.h"
#include "windows/frmRight.h"

namespace {

constexpr double ClosedBookLeft = 5000;
constexpr double ClosedBookTop = 5000;

// A preference the windows cannot take leaves that part as it was; the
// program still starts.
void Try(const std::function<void()>& step)
{
    try {
        step();
    } catch (const RunError&) {
    }
}

void ShowDefaultFont(PageView& view, const FontSpec& font)
{
    Try([&] { view.SetFontBold(font.Bold); });
    Try([&] { view.SetFontItalic(font.Italic); });
    Try([&] { view.SetFontName(font.Name); });
    Try([&] { view.SetFontSize(font.Size); });
    Try([&] { view.SetFontStrikethru(font.Strikethru); });
    Try([&] { view.SetFontUnderline(font.Underline); });
    Try([&] { view.SetTextForeColor(font.Color); });
}

}  // namespace

frmLeft::frmLeft(Book& book, frmRight& right, const clsFileManage& bookFile)
    : PageWindow(book, Side::Left), right_(right), bookFile_(bookFile)
{
    setWindowTitle(QStringLiteral("カード綴"));
    createCover();
    createInput(*this, right_);
    createInput(right_, *this);
    new FocusReturn(*this, right_);
    txtMain.WhenMade([this](PageTextBox& box) {
        box.setEnabled(pageReachable_);
        box.setVisible(pageReachable_);
        // The page comes before the cover for the keyboard, as when both
        // were made with the window.
        QWidget::setTabOrder(&box, opbSplash);
    });
    // The book starts closed: the page under the cover is out of reach from
    // the start, so that the window's first show neither lays out nor fits
    // a text box nobody can see.
    SetPageReachable(false);
    // Both text boxes are made once the cover is drawn, so that opening the
    // book is no slower for them.
    connect(this, &frmLeft::CoverShown, this, [this] {
        txtMain.get();
        right_.txtMain.get();
    });
    book.Display.AttachViews(*this, right_);
    // Moving the book under a still pointer makes the window system report
    // the pointer's new place as a crossing, after which the motion to that
    // place may never be reported; while the button is down, the book also
    // follows the pointer on its own.
    dragFollow_ = new QTimer(this);
    dragFollow_->setInterval(15);
    // The release may never reach the handle (a menu or another program took
    // the pointer), so each tick asks the window system whether the button is
    // still down.
    connect(dragFollow_, &QTimer::timeout, this, [this] { FollowPointer(); });
}

void frmLeft::createInput(PageWindow& window, PageWindow& other)
{
    new PointerInput(*this, window, PageBook(), links_);
    QWidget* cover = &window == this ? opbSplash : nullptr;
    new KeyInput(window, other, cover, links_);
    const bool everyFile = &window == this;
    window.txtMain.WhenMade([this, everyFile](PageTextBox& box) {
        connect(&box, &PageTextBox::filesDropped, this,
                [this, everyFile](const QStringList& paths) { OpenDroppedFiles(paths, everyFile); },
                Qt::QueuedConnection);
    });
}

void frmLeft::AttachInput(const WindowLinks& links)
{
    links_ = links;
}

void frmLeft::showEvent(QShowEvent* event)
{
    Initialise();
    PageWindow::showEvent(event);
}

void frmLeft::Initialise()
{
    if (initialised_) {
        return;
    }
    initialised_ = true;
    PageStore& store = PageBook().Store;
    SetControlTwips(opbSplash, CoverTwips);
    Try([&] { SetCoverFont(store.IndexFont); });
    Try([&] { SetCoverForeColor(store.IndexFont.Color); });
    ShowDefaultFont(*this, store.DefaultFont);
    ShowDefaultFont(right_, store.DefaultFont);
    Try([&] { PageBook().Editor.SetAllPagesColor(store.DefaultColor); });
    Try([&] { ApplyIndexColor(store.IndexColor); });
    SetCoverCaption();
    if (bookFile_.Name() != NewBookName) {
        SetToolTip(bookFile_.FileName());
    }
    const TwipRect frame = ControlTwips(lblBack);
    MoveTwips({ClosedBookLeft, ClosedBookTop, frame.Width, frame.Height});
    SizeFit();
    SetPageReachable(false);
}

void frmLeft::SetPageReachable(bool reachable)
{
    // The cover hides the page from the pointer; a disabled text box is also
    // out of reach of the keyboard and of input methods, whose text would
    // otherwise land unseen in the page under the cover.
    // A text box not made yet takes the same when it is made.
    pageReachable_ = reachable;
    if (reachable || txtMain.IsMade()) {
        txtMain->setEnabled(reachable);
    }
    // Nor is the page there for assistive technology. The handle stays
    // shown (under a window manager a drag on a handle shown again as the
    // book opened lost its last motion); assistive technology is told that
    // the cover lies over it.
    lblBack->setVisible(reachable);
    if (txtMain.IsMade()) {
        txtMain->setVisible(reachable);
    }
    lblPage->setVisible(reachable);
    // The page takes the keyboard before its text goes in: a screen reader
    // that hears of the text or the caret first takes that for the move of
    // the keyboard and does not read the page.
    if (reachable) {
        txtMain->setFocus();
    } else {
        opbSplash->setFocus();
    }
    SetPageLive(reachable);
}

bool frmLeft::IsBookOpen() const
{
    return opbSplash->isHidden();
}

void frmLeft::opbSplash_MouseDown(int16_t, int16_t, float, float)
{
    if (IsBookOpen()) {
        return;
    }
    opbSplash->setDown(false);
    opbSplash->hide();
    if (links_.Popups != nullptr) {
        links_.Popups->SetIndexItemsEnabled(true);
    }
    const TwipRect window = Twips();
    MoveTwips(window.Left - window.Width - PageGap, window.Top);
    const Point place = RightPagePosition();
    right_.MoveTwips(place.X, place.Y);
    right_.show();
    SetPageReachable(true);
    emit BookOpened();
}

void frmLeft::CloseBook()
{
    if (!IsBookOpen()) {
        return;
    }
    Composition::ForgetCancelled();
    SetCoverCaption();
    right_.hide();
    opbSplash->show();
    opbSplash->raise();
    if (links_.Popups != nullptr) {
        links_.Popups->SetIndexItemsEnabled(false);
    }
    const TwipRect window = Twips();
    MoveTwips(window.Left + window.Width + PageGap, window.Top);
    SetPageReachable(false);
}

void frmLeft::OpenDroppedFiles(const QStringList& paths, bool everyFile)
{
    if (links_.Drops == nullptr || links_.Messages == nullptr) {
        return;
    }
    std::vector<std::u16string> names;
    for (const QString& path : paths) {
        names.push_back(path.toStdU16String());
    }
    try {
        const auto open = [&] {
            DropSequence(PageBook().Flags, *links_.Messages, *links_.Drops).OpenFiles(names, everyFile);
        };
        if (links_.Gate != nullptr) {
            links_.Gate->Run(open);
        } else {
            open();
        }
    } catch (const RunError&) {
        // The open path reports its own failures; the program goes on.
    }
}
