#pragma once

#include <QObject>

#include <xcb/xcb.h>

#include <vector>

class QWidget;

// Keeps a top-level window off the task bar and the pager. The program has
// no task-bar entry: its windows are reached through the book itself and the
// tray icon. Window managers drop the hint whenever a window is withdrawn,
// so it is set again before every map.
class TaskbarHint : public QObject {
public:
    static void Install(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TaskbarHint(QWidget& window);
    void AddSkipStates(xcb_connection_t* connection, xcb_window_t window);

    // Asked for when the window is made and taken when it is first shown:
    // the answers arrive while the program starts, so the cover's map does
    // not wait on the X server for them. A window never shown leaves its
    // three answers with the connection, which frees them as it closes.
    std::vector<xcb_intern_atom_cookie_t> asked_;
    std::vector<xcb_atom_t> atoms_;
};
