#pragma once

#include <QObject>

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
};
