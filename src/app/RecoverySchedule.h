#pragma once

#include <functional>

#include <QObject>

class QTimer;

// Keeps the recovery copy within two seconds of the user's last change
// without waiting on any keystroke: every input the user gives (a key, an
// input method's text, a click in a menu or dialog, a drop) starts a
// one-second timer unless one runs already, and the copy is brought in line
// when it fires. With no input the program writes nothing.
class RecoverySchedule : public QObject {
    Q_OBJECT
public:
    static constexpr int DelayMilliseconds = 1000;

    explicit RecoverySchedule(std::function<void()> keep, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> keep_;
    QTimer* timer_ = nullptr;
};
