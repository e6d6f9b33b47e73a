#include "windows/frmLeft.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

#include "windows/PageLabel.h"
#include "windows/PageTextBox.h"
#include "windows/PointerButtons.h"
#include "windows/PopupMenus.h"
#include "windows/frmRight.h"
#include "windows/modMousePosition.h"

// The pair of pages as one book: the right page's place and size follow the
// left's, and the handle's drag moves both.

namespace {

int32_t NearestInt32(double value)
{
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::nearbyint(std::clamp(value, low, high)));
}

}  // namespace

void frmLeft::SizeFit()
{
    const TwipRect window = Twips();
    right_.MoveTwips({right_.Twips().Left, window.Top, window.Width, window.Height});
    const TwipRect text = TextBoxTwips();
    const TwipRect rightText = right_.TextBoxTwips();
    right_.SetTextBoxTwips({rightText.Left, text.Top, text.Width, text.Height});
    const std::pair<QWidget*, QWidget*> controls[] = {{lblPage, right_.lblPage}, {lblMenu, right_.lblMenu}};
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

void frmLeft::lblMenu_MouseDown(int16_t Button, int16_t, float, float,
                                const MousePosition& pressedAt)
{
    if (Button == 2) {
        if (links_.Popups != nullptr) {
            links_.Popups->PopUpMainMenu(true);
        }
    } else if (Button == 1) {
        Dragging_ = true;
        GrabOffsetX_ = pressedAt.TwipsX - Twips().Left;
        GrabOffsetY_ = pressedAt.TwipsY - Twips().Top;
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
