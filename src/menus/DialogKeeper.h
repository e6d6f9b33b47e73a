#pragma once

#include <QObject>

// Keeps every dialog and message box of the program on the screen. The
// program has no task-bar entry, so a minimised question would leave it
// waiting unreachable. Qt asks the window managers to offer no minimise box
// for dialogs, and openbox is asked through the window type as well; a
// dialog that a window manager minimises all the same is brought back at
// once.
class DialogKeeper : public QObject {
public:
    // Watches every dialog of the application, Qt's own ones included.
    explicit DialogKeeper(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
