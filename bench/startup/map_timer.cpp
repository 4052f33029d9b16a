// Start-up as a person sees it: launches programs in turn on the X display and times each from
// the launch until its window is mapped on screen (the window manager's frame around it, or the
// window itself where the manager does not reparent), then ends it and launches the next.
//
// Usage: startup_map_timer <launches> <program> [<program> ...]
// Each launch round starts every program once, in the order given; one line per launch is
// printed: "<index of the program> <milliseconds until mapped> <milliseconds of CPU time the
// program used until then, all its threads>". The CPU time tells the program's own work apart
// from waiting (on the X server, the window manager, the disk, or a busy machine). Exits
// non-zero when no window manager runs on the display or a window does not appear within ten
// seconds.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The value of a CARDINAL or WINDOW property of one element, if the window has it.
std::optional<unsigned long> longProperty(Display* display, Window window, Atom property, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<unsigned long> value;
    if (XGetWindowProperty(display, window, property, 0, 1, False, type, &actualType, &format, &count,
                           &after, &data) == Success &&
        data != nullptr && actualType == type && format == 32 && count == 1) {
        value = *reinterpret_cast<unsigned long*>(data);
    }
    if (data) XFree(data);
    return value;
}

// Whether `window` or a window inside it (a frame holds the client) belongs to process `pid`.
bool belongsTo(Display* display, Window window, pid_t pid, Atom pidAtom, int depth = 2) {
    if (longProperty(display, window, pidAtom, XA_CARDINAL) == static_cast<unsigned long>(pid)) return true;
    if (depth == 0) return false;
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    bool found = false;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) {
            found = belongsTo(display, children[i], pid, pidAtom, depth - 1);
        }
        if (children) XFree(children);
    }
    return found;
}

// CPU time used so far by every thread of process `pid`, in milliseconds (the scheduler's own
// nanosecond account, /proc/<pid>/task/<tid>/schedstat).
double cpuMilliseconds(pid_t pid) {
    double nanoseconds = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu) nanoseconds += onCpu;
    }
    return nanoseconds / 1e6;
}

struct Launch {
    double wallMilliseconds;
    double cpuMilliseconds;
};

bool windowManagerRuns(Display* display, Window root) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    for (int i = 0; i < 100; ++i) {
        if (longProperty(display, root, check, XA_WINDOW)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The next event within `deadline`, if one comes.
std::optional<XEvent> nextEvent(Display* display, Clock::time_point deadline) {
    while (XPending(display) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
    XEvent event;
    XNextEvent(display, &event);
    return event;
}

// Launches `program` and times it until one of its windows is mapped as a child of the root
// window; nothing if none is within ten seconds. Ends the program after.
std::optional<Launch> timeOneLaunch(Display* display, Window root, Atom pidAtom, const char* program) {
    // Events of a previous launch (its window going away) must not count for this one.
    XSync(display, True);
    char* argv[] = {const_cast<char*>(program), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return std::nullopt;
    std::optional<Launch> launch;
    const Clock::time_point deadline = start + std::chrono::seconds(10);
    while (!launch) {
        const std::optional<XEvent> event = nextEvent(display, deadline);
        if (!event) break;
        if (event->type != MapNotify || event->xmap.event != root || event->xmap.override_redirect) continue;
        const Clock::time_point mapped = Clock::now();
        const double cpu = cpuMilliseconds(pid);
        if (belongsTo(display, event->xmap.window, pid, pidAtom)) {
            launch = Launch{std::chrono::duration<double, std::milli>(mapped - start).count(), cpu};
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // Let the window manager forget the window before the next launch.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return launch;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <launches> <program> [<program> ...]\n", argv[0]);
        return 2;
    }
    const int launches = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    if (!windowManagerRuns(display, root)) {
        std::fprintf(stderr, "no window manager runs on the display\n");
        return 1;
    }
    XSelectInput(display, root, SubstructureNotifyMask);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    for (int round = 0; round < launches; ++round) {
        for (int program = 2; program < argc; ++program) {
            const std::optional<Launch> launch = timeOneLaunch(display, root, pidAtom, argv[program]);
            if (!launch) {
                std::fprintf(stderr, "%s: no window within ten seconds\n", argv[program]);
                return 1;
            }
            std::printf("%d %.3f %.3f\n", program - 2, launch->wallMilliseconds, launch->cpuMilliseconds);
            std::fflush(stdout);
        }
    }
    XCloseDisplay(display);
    return 0;
}
