#pragma once

#include <QObject>

// Brings back at once any dialog or message box of the program that a
// window manager minimised. The program has no task-bar entry, so a
// minimised question would leave it waiting unreachable. Qt already asks
// the window managers to offer no minimise box for dialogs; openbox offers
// one for every dialog all the same.
class DialogKeeper : public QObject {
public:
    // Watches every dialog of the application, Qt's own ones included.
    explicit DialogKeeper(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
