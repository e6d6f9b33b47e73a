#pragma once

#include <functional>

// One command at a time. A command that asks a question runs the event
// loop while it waits for the answer, and requests that do not pass through
// the windows' modal blocking (a tray icon's clicks over D-Bus) would start
// a second command inside the first. Every way into a command (menu items,
// keys, popups) asks this one gate.
class CommandGate {
public:
    // Tells whether something outside the gate already waits for the user:
    // a modal box or dialog, or an open menu.
    using WaitingProbe = std::function<bool()>;

    explicit CommandGate(WaitingProbe waiting = {});

    bool Busy() const;

    // Runs the command unless the gate is busy; says whether it ran.
    // Exceptions pass through and leave the gate open again.
    bool Run(const std::function<void()>& command);

private:
    WaitingProbe waiting_;
    int running_ = 0;
};
