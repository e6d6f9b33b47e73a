#pragma once

#include <QString>

class QWidget;

namespace AccessibleName {

// Names the control for assistive technology and, when the name is a new
// one, tells it so: this Qt changes the name without a word.
void Set(QWidget& control, const QString& name);

}  // namespace AccessibleName
