/*
 * Sets a control's accessible name and posts a NameChanged accessibility event, but only when the
 * name differs from the current one.
 */
#include "windows/AccessibleName.h"

#include <QAccessible>
#include <QWidget>

namespace AccessibleName {

void Set(QWidget& control, const QString& name)
{
    if (control.accessibleName() == name) {
        return;
    }
    control.setAccessibleName(name);
    QAccessibleEvent changed(&control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace AccessibleName
