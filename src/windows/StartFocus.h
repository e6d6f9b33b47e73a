#pragma once

#include <QByteArray>
#include <QObject>

class QWidget;

// Gives the cover the keyboard when it first shows, at start and after the
// start-up error box, so that Esc and Ctrl+Shift+Down act without a click.
// The desktop's start-up notification rides on the cover, which lets a
// window manager hand a program started from its menu the focus; a manager
// that still leaves the keyboard elsewhere (tool windows are not focused on
// their own by all of them) is asked once to activate the cover.
class StartFocus : public QObject {
public:
    // startupId: DESKTOP_STARTUP_ID as the program found it, before Qt took
    // it from the environment; empty when started otherwise.
    StartFocus(QWidget& cover, QByteArray startupId);

    // Called once the cover's first picture is on its way to the screen.
    void CoverShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& cover_;
    QByteArray startupId_;
    bool asked_ = false;
};
