#pragma once

#include <QLabel>

#include "windows/PressableAccessible.h"

// An address of the version window: a label that the keyboard reaches with
// Tab and opens with Enter, and that assistive technology sees as a link.
class LinkLabel : public QLabel, public PressableControl {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QWidget* parent);

    QAccessible::Role PressableRole() const override { return QAccessible::Link; }
    void AccessiblePress() override { emit activated(); }

signals:
    void activated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
