// Starts a program and prints the seconds until its first top-level window
// is mapped on the X display, the seconds until that window's first pixels
// are drawn, then the program's resident memory once it has settled, and
// ends it. Used to compare start-up against a bare Qt window.
//
// With --open-cover first, it then clicks the middle of that window (the
// closed book's cover), waits for the next window (the right page) to be
// mapped, and prints the memory once settled again after the others. With
// --last-page as well, it turns the opened book to its last pages (Ctrl+Down)
// before it reads that memory. With --find as well, it then opens the find
// box (Ctrl+F), searches the whole book for a word that is on no page, and
// prints the memory once more, then the seconds from Ctrl+Down and from the
// search's Return to the program's next drawing.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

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

// Sleeps until the X server has something to say, at most a millisecond:
// waking every few hundred microseconds to look would take the processor
// from the program being timed and from the X server on a small machine.
void WaitForEvents(Display* display)
{
    XFlush(display);
    if (XPending(display) > 0) {
        return;
    }
    pollfd server{ConnectionNumber(display), POLLIN, 0};
    poll(&server, 1, 1);
}

// Windows can be gone again before their damage is watched, and input-only
// ones cannot be watched at all; neither is worth stopping for.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

struct Shown {
    Window Mapped = 0;
    double MapSeconds = -1;
    double PaintSeconds = -1;
};

// Every new top-level window is watched for drawing from its creation, so
// that a paint right after the map cannot slip by unseen.
Shown WaitForFirstPaint(Display* display, int damageEvent, Clock::time_point start,
                        double timeoutSeconds)
{
    Shown shown;
    Window& mapped = shown.Mapped;
    const auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    while (seconds() < timeoutSeconds) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && mapped == 0) {
                mapped = event.xmap.window;
                shown.MapSeconds = seconds();
            } else if (event.type == damageEvent + XDamageNotify && mapped != 0
                       && reinterpret_cast<XDamageNotifyEvent&>(event).drawable == mapped) {
                shown.PaintSeconds = seconds();
                return shown;
            }
        }
        WaitForEvents(display);
    }
    return shown;
}

void SettleAndReadMemory(pid_t child, long& rss)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    rss = ResidentKiB(child);
}

// Clicks the middle of a window through xdotool, which the end-to-end tests
// use as well, and waits for another window to be mapped.
bool ClickMiddleAndWaitForMap(Display* display, Window window)
{
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    const std::string command = "xdotool mousemove --sync "
        + std::to_string(attributes.x + attributes.width / 2) + " "
        + std::to_string(attributes.y + attributes.height / 2) + " click 1";
    if (std::system(command.c_str()) != 0) {
        return false;
    }
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && event.xmap.window != window) {
                return true;
            }
        }
        WaitForEvents(display);
    }
    return false;
}

// Takes every damage report waiting and marks its area repaired, so that the
// window reports its next drawing again; whether any was for a window.
bool DrainDamage(Display* display, int damageEvent)
{
    bool drawn = false;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == damageEvent + XDamageNotify) {
            XDamageSubtract(display, reinterpret_cast<XDamageNotifyEvent&>(event).damage, None, None);
            drawn = true;
        }
    }
    return drawn;
}

// Runs an xdotool command and prints the seconds until the program draws on
// any of its windows after it (-1 when it draws nothing within 10 seconds).
bool KeyAndTimeDrawing(Display* display, int damageEvent, const std::string& command,
                       double& seconds)
{
    XSync(display, False);
    DrainDamage(display, damageEvent);
    const auto start = Clock::now();
    if (std::system(command.c_str()) != 0) {
        return false;
    }
    seconds = -1;
    while (Clock::now() - start < std::chrono::seconds(10)) {
        if (DrainDamage(display, damageEvent)) {
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
            return true;
        }
        WaitForEvents(display);
    }
    return false;
}

// The key goes to whichever page has the keyboard: either turns the book.
bool TurnToLastPage(Display* display, int damageEvent, double& seconds)
{
    return KeyAndTimeDrawing(display, damageEvent, "xdotool key ctrl+Down", seconds);
}

// The find box takes the keyboard when it opens; the word is on no page,
// so the search reads every page of the book. Each step waits for the
// program's drawing in answer to the one before.
bool SearchForAWordOnNoPage(Display* display, int damageEvent, double& seconds)
{
    double ignored = 0;
    return KeyAndTimeDrawing(display, damageEvent, "xdotool key ctrl+f", ignored)
        && KeyAndTimeDrawing(display, damageEvent, "xdotool type --delay 30 zzzz", ignored)
        && KeyAndTimeDrawing(display, damageEvent, "xdotool key Return", seconds);
}

}  // namespace

int main(int argc, char** argv)
{
    bool openCover = false;
    bool lastPage = false;
    bool find = false;
    while (argc > 1 && std::string(argv[1]).rfind("--", 0) == 0) {
        const std::string option = argv[1];
        openCover = openCover || option == "--open-cover";
        lastPage = lastPage || option == "--last-page";
        find = find || option == "--find";
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: show_timer [--open-cover [--last-page [--find]]] PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "show_timer: no X display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "show_timer: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const Shown shown = WaitForFirstPaint(display, damageEvent, start, 20.0);
    if (shown.PaintSeconds < 0) {
        std::fprintf(stderr, "show_timer: no window was mapped and drawn\n");
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }
    long rss = -1;
    SettleAndReadMemory(child, rss);
    std::printf("%.4f %.4f %ld", shown.MapSeconds, shown.PaintSeconds, rss);
    double turnSeconds = -1;
    double findSeconds = -1;
    if (openCover) {
        rss = -1;
        if (ClickMiddleAndWaitForMap(display, shown.Mapped)
            && (!lastPage || TurnToLastPage(display, damageEvent, turnSeconds))) {
            SettleAndReadMemory(child, rss);
        } else {
            std::fprintf(stderr, "show_timer: the cover did not open\n");
        }
        std::printf(" %ld", rss);
        if (find) {
            rss = -1;
            if (SearchForAWordOnNoPage(display, damageEvent, findSeconds)) {
                SettleAndReadMemory(child, rss);
            } else {
                std::fprintf(stderr, "show_timer: the find box did not search\n");
            }
            std::printf(" %ld %.4f %.4f", rss, turnSeconds, findSeconds);
        }
    }
    std::printf("\n");
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
