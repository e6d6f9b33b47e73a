#include "windows/frmLeft.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/Book.h"
#include "core/CommandGate.h"
#include "platform/NativeName.h"
#include "platform/RunError.h"
#include "storage/clsFileManage.h"
#include "windows/ColorValue.h"
#include "windows/Composition.h"
#include "windows/DropSequence.h"
#include "windows/FocusReturn.h"
#include "windows/KeyInput.h"
#include "windows/PageTextBox.h"
#include "windows/PointerButtons.h"
#include "windows/PointerInput.h"
#include "windows/PopupMenus.h"
#include "windows/frmRight.h"
#include "windows/modMousePosition.h"

namespace {

constexpr double PageGap = 50;
constexpr double ClosedBookLeft = 5000;
constexpr double ClosedBookTop = 5000;
constexpr TwipRect CoverTwips{0, 0, 2355, 855};
constexpr double MaxCoverPoints = 2048;
const std::u16string NewBookName = u"新規カード";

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

int32_t NearestInt32(double value)
{
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::nearbyint(std::clamp(value, low, high)));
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

void frmLeft::createCover()
{
    opbSplash = new QPushButton(this);
    opbSplash->setCheckable(true);
    opbSplash->setFlat(true);
    opbSplash->setAutoFillBackground(true);
    opbSplash->setFocusPolicy(Qt::StrongFocus);
    SetControlTwips(opbSplash, CoverTwips);
    opbSplash->raise();
    opbSplash->installEventFilter(this);
    setFocusProxy(opbSplash);
}

bool frmLeft::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == opbSplash && type == QEvent::Paint && !coverPainted_) {
        coverPainted_ = true;
        // Told once the picture is on its way to the screen, so that what can
        // wait does not keep the user waiting for the cover.
        QTimer::singleShot(0, this, &frmLeft::CoverShown);
    }
    if (watched != opbSplash
        || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)) {
        return PageWindow::eventFilter(watched, event);
    }
    // Any button opens the book; the button itself never shows pressed.
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    opbSplash_MouseDown(PointerInput::ButtonNumber(mouse.button()), 0,
                        static_cast<float>(mouse.position().x()),
                        static_cast<float>(mouse.position().y()));
    return true;
}

void frmLeft::createInput(PageWindow& window, PageWindow& other)
{
    new PointerInput(*this, window, PageBook(), links_);
    QWidget* cover = &window == this ? opbSplash : nullptr;
    new KeyInput(window, other, cover, links_);
    const bool everyFile = &window == this;
    connect(window.txtMain, &PageTextBox::filesDropped, this,
            [this, everyFile](const QStringList& paths) { OpenDroppedFiles(paths, everyFile); },
            Qt::QueuedConnection);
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
    txtMain->setEnabled(reachable);
    SetPageLive(reachable);
    if (reachable) {
        txtMain->setFocus();
    } else {
        opbSplash->setFocus();
    }
}

void frmLeft::SizeFit()
{
    const TwipRect window = Twips();
    right_.MoveTwips({right_.Twips().Left, window.Top, window.Width, window.Height});
    const std::pair<QWidget*, QWidget*> controls[] = {
        {txtMain, right_.txtMain}, {lblPage, right_.lblPage}, {lblMenu, right_.lblMenu}};
    for (const auto& [mine, theirs] : controls) {
        const TwipRect source = ControlTwips(mine);
        const TwipRect place = right_.ControlTwips(theirs);
        right_.SetControlTwips(theirs, {place.Left, source.Top, source.Width, source.Height});
    }
}

frmLeft::Point frmLeft::RightPagePosition() const
{
    // Wider than the 16 bits of old, so the pair stays together on a desktop
    // of several screens.
    const TwipRect window = Twips();
    return {NearestInt32(window.Left + window.Width + PageGap), NearestInt32(window.Top)};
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
    opbSplash->setChecked(false);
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

void frmLeft::lblMenu_MouseDown(int16_t Button, int16_t, float, float)
{
    if (Button == 2) {
        if (links_.Popups != nullptr) {
            links_.Popups->PopUpMainMenu(true);
        }
    } else if (Button == 1) {
        const MousePosition pointer = GetCursorTwips();
        Dragging_ = true;
        GrabOffsetX_ = pointer.TwipsX - Twips().Left;
        GrabOffsetY_ = pointer.TwipsY - Twips().Top;
        dragFollow_->start();
    }
}

void frmLeft::lblMenu_MouseMove(int16_t, int16_t, float, float)
{
    if (!Dragging_) {
        return;
    }
    const MousePosition pointer = GetCursorTwips();
    MoveTwips(pointer.TwipsX - GrabOffsetX_, pointer.TwipsY - GrabOffsetY_);
    const Point place = RightPagePosition();
    right_.MoveTwips(place.X, place.Y);
}

void frmLeft::FollowPointer(bool reportedHeld)
{
    if (!Dragging_) {
        return;
    }
    lblMenu_MouseMove(1, 0, 0, 0);
    const bool held = reportedHeld
                      || (links_.LeftButtonHeld ? links_.LeftButtonHeld() : LeftButtonHeld());
    if (!held) {
        Dragging_ = false;
        dragFollow_->stop();
    }
}

void frmLeft::lblMenu_MouseUp(int16_t Button, int16_t Shift, float X, float Y)
{
    if (Button == 1) {
        // The last motion before the release may never have arrived on its
        // own; the book lands where the pointer was let go.
        lblMenu_MouseMove(Button, Shift, X, Y);
        Dragging_ = false;
        dragFollow_->stop();
    }
}

void frmLeft::ApplyIndexColor(int32_t color)
{
    const QColor index = ColorValue::Required(color);
    SetWindowColor(index);
    right_.SetWindowColor(index);
    QPalette palette = opbSplash->palette();
    palette.setColor(QPalette::Button, index);
    palette.setColor(QPalette::Window, index);
    opbSplash->setPalette(palette);
    indexColor_ = color;
}

void frmLeft::SetCoverFont(const FontSpec& font)
{
    SetCoverFont(font.Name, font.Size, font.Bold, font.Italic, font.Underline, font.Strikethru);
}

void frmLeft::SetCoverFont(const std::u16string& name, double points, bool bold, bool italic,
                           bool underline, bool strikethru)
{
    const QString trimmed = FontFinder::Trimmed(name);
    if (trimmed.isEmpty() || !(points >= 1 && points <= MaxCoverPoints)) {
        throw RunError(ErrorNumber::InvalidPropertyValue);
    }
    QFont font = opbSplash->font();
    Fonts().ApplyFamily(font, trimmed);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikethru);
    opbSplash->setFont(font);
}

void frmLeft::SetCoverForeColor(int32_t color)
{
    QPalette palette = opbSplash->palette();
    palette.setColor(QPalette::ButtonText, ColorValue::Required(color));
    opbSplash->setPalette(palette);
}

void frmLeft::SetCoverCaption()
{
    const std::u16string& name = bookFile_.Name();
    coverCaption_ = name == NewBookName ? std::u16string(u"カード綴") : name;
    // A "&" in a book's name is part of the name, not a keyboard mark.
    opbSplash->setText(QString::fromStdU16String(ReadableName(coverCaption_)).replace(QStringLiteral("&"), QStringLiteral("&&")));
}

std::u16string frmLeft::CoverCaption() const
{
    return coverCaption_;
}

void frmLeft::ShowBookName()
{
    SetCoverCaption();
    if (bookFile_.Name() == NewBookName) {
        SetToolTip(u"");
    }
}

void frmLeft::SetToolTip(const std::u16string& text)
{
    opbSplash->setToolTip(QString::fromStdU16String(ReadableName(text)));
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
