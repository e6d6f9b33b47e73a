#include "app/SignalWatcher.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <QSocketNotifier>

namespace {

// The handler's only way out: a signal handler may reach no object, so the
// pipe's write end is the one value it shares with the program.
volatile sig_atomic_t writeEnd = -1;
int readEnd = -1;

constexpr int WatchedSignals[] = {SIGTERM, SIGHUP, SIGINT};

void OnSignal(int number)
{
    const int saved = errno;
    const char byte = static_cast<char>(number);
    // A full pipe already holds an ending; one more changes nothing.
    [[maybe_unused]] const ssize_t ignored = ::write(writeEnd, &byte, 1);
    errno = saved;
}

}  // namespace

SignalWatcher::SignalWatcher(QObject* parent) : QObject(parent)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    readEnd = ends[0];
    writeEnd = ends[1];
    notifier_ = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalWatcher::ReadPipe);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    watching_ = true;
    for (int number : WatchedSignals) watching_ = ::sigaction(number, &action, nullptr) == 0 && watching_;
}

SignalWatcher::~SignalWatcher()
{
    if (notifier_ == nullptr) return;
    // From here on a signal ends the program as it would without a watcher.
    for (int number : WatchedSignals) std::signal(number, SIG_DFL);
    ::close(writeEnd);
    ::close(readEnd);
    writeEnd = -1;
    readEnd = -1;
}

void SignalWatcher::ReadPipe()
{
    char bytes[16];
    const ssize_t got = ::read(readEnd, bytes, sizeof bytes);
    if (got > 0) emit EndRequested(static_cast<unsigned char>(bytes[0]));
}
