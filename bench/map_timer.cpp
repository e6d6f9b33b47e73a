// Starts a program and prints the seconds until its first top-level window is
// mapped on the X display, then the program's resident memory once it has
// settled, and ends it. Used to compare start-up against a bare Qt window.
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Reads the VmRSS line of /proc/PID/status; for a line such as "VmRSS:   51234 kB", strtol skips
// the spaces after the six-character prefix and stops at " kB", giving 51234. A missing line or
// status file gives -1.
long ResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// Looks at the queue every 200 microseconds until the deadline and returns on the first MapNotify
// of any window, dropping every other event.
bool WaitForMap(Display* display, double timeoutSeconds)
{
    const auto deadline = std::chrono::steady_clock::now()
        + std::chrono::duration<double>(timeoutSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                return true;
            }
        }
        usleep(200);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_timer PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 2;
    }
    // Selecting substructure events on the root makes the server report each top-level window that
    // is mapped; XSync puts the selection in force before the fork, so an early map is not missed.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    // Taken before the fork, so the time includes starting the process and exec.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        // Exit code 127 when exec fails; no window then appears, and the wait below fails after 20
        // seconds.
        _exit(127);
    }
    if (!WaitForMap(display, 20.0)) {
        std::fprintf(stderr, "map_timer: no window was mapped\n");
        kill(child, SIGKILL);
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Gives the program 700 ms to settle after the map before its memory is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const long rss = ResidentKiB(child);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    std::printf("%.4f %ld\n", seconds, rss);
    XCloseDisplay(display);
    return 0;
}
