/*
 * Refuses a command while another runs through Run or the probe reports a wait.
 */
#include "core/CommandGate.h"

#include <utility>

CommandGate::CommandGate(WaitingProbe waiting) : waiting_(std::move(waiting)) {}

bool CommandGate::Busy() const
{
    return running_ > 0 || (waiting_ && waiting_());
}

bool CommandGate::Run(const std::function<void()>& command)
{
    if (Busy()) {
        return false;
    }
    // The guard's destructor lowers the count even when the command throws.
    struct Running {
        int& count;
        explicit Running(int& c) : count(c) { ++count; }
        ~Running() { --count; }
    } running(running_);
    command();
    return true;
}
