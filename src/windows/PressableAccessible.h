#pragma once

#include <QAccessible>

// A control that assistive technology sees in a role of its own, with a
// press action that does what the control's press does.
class PressableControl {
public:
    virtual ~PressableControl() = default;
    virtual QAccessible::Role PressableRole() const = 0;
    // Runs from the event loop once the request has been answered: what it
    // opens (a menu, a modal dialog) may wait for the user, and the screen
    // reader must not wait with it.
    virtual void AccessiblePress() = 0;
};

namespace PressableAccessible {

// Lets assistive technology find every PressableControl; the controls call
// it as they are made. Installing it again changes nothing.
void Install();

}  // namespace PressableAccessible
