// Start-up as a person sees it: launches programs in turn on the X display and times each from
// the launch until its window is mapped on screen (the window manager's frame around it, or the
// window itself where the manager does not reparent), and until the program first draws into
// its window once mapped (the X server's Damage extension reports it): the moment a person sees
// the window, by which start-up is judged. Then it ends the program and launches the next.
//
// Usage: startup_map_timer <launches> <program> [<program> ...]
// Each launch round starts every program once, in the order given; one line per launch is
// printed: "<index of the program> <milliseconds until mapped> <milliseconds of CPU time the
// program used until then, all its threads> <milliseconds until drawn> <CPU milliseconds until
// drawn>". The CPU time tells the program's own work apart from waiting (on the X server, the
// window manager, the disk, or a busy machine). Until mapped, a window shows nothing of its
// own: what it shows comes with the first drawing. Exits non-zero when no window manager runs
// on the display or a window is not mapped and drawn within ten seconds.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The value of a CARDINAL or WINDOW property of one element, if the window has it.
std::optional<unsigned long> longProperty(Display* display, Window window, Atom property,
                                          Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<unsigned long> value;
    if (XGetWindowProperty(display, window, property, 0, 1, False, type, &actualType, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && actualType == type && format == 32 && count == 1) {
        value = *reinterpret_cast<unsigned long*>(data);
    }
    if (data) XFree(data);
    return value;
}

// Whether `window` or a window inside it (a frame holds the client) belongs to process `pid`.
bool belongsTo(Display* display, Window window, pid_t pid, Atom pidAtom, int depth = 2) {
    if (longProperty(display, window, pidAtom, XA_CARDINAL) == static_cast<unsigned long>(pid))
        return true;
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

// CPU time used so far by process `pid`, all its threads, those that have ended included, in
// milliseconds: the kernel's own nanosecond account of the process, read through its CPU-time
// clock. (Summing /proc/<pid>/task/*/schedstat would miss the threads that have ended.)
double cpuMilliseconds(pid_t pid) {
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0) return 0;
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

struct Launch {
    double wallMilliseconds;
    double cpuMilliseconds;
    double drawnWallMilliseconds;
    double drawnCpuMilliseconds;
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
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
    XEvent event;
    XNextEvent(display, &event);
    return event;
}

// Milliseconds since `start`.
double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Launches `program` and times it until one of its windows is mapped as a child of the root
// window and until it first draws into that window; nothing if not both within ten seconds.
// Ends the program after.
// The display as the timer watches it.
struct Watched {
    Display* display;
    Window root;
    Atom pidAtom;      // _NET_WM_PID
    int damageEvents;  // the Damage extension's first event number
};

std::optional<Launch> timeOneLaunch(const Watched& screen, const char* program) {
    const auto [display, root, pidAtom, damageEvents] = screen;
    // Events of a previous launch (its window going away) must not count for this one.
    XSync(display, True);
    char* argv[] = {const_cast<char*>(program), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return std::nullopt;
    std::optional<double> mapped, mappedCpu, drawn, drawnCpu;
    const Clock::time_point deadline = start + std::chrono::seconds(10);
    while (!mapped || !drawn) {
        const std::optional<XEvent> event = nextEvent(display, deadline);
        if (!event) break;
        if (event->type == CreateNotify && event->xcreatewindow.parent == root &&
            !event->xcreatewindow.override_redirect) {
            // Watched from its creation, before it can be drawn into; the server drops the
            // damage object with the window.
            XDamageCreate(display, event->xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event->type == damageEvents + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(*event);
            const double at = since(start), cpu = cpuMilliseconds(pid);
            // Only drawing into the mapped window is seen; anything before the map is not.
            if (!drawn && mapped && belongsTo(display, damage.drawable, pid, pidAtom, 0)) {
                drawn = at;
                drawnCpu = cpu;
            }
            XDamageSubtract(display, damage.damage, None, None);
        } else if (event->type == MapNotify && event->xmap.event == root &&
                   !event->xmap.override_redirect && !mapped) {
            const double at = since(start), cpu = cpuMilliseconds(pid);
            if (belongsTo(display, event->xmap.window, pid, pidAtom)) {
                mapped = at;
                mappedCpu = cpu;
            }
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // Let the window manager forget the window before the next launch.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!mapped || !drawn) return std::nullopt;
    return Launch{*mapped, *mappedCpu, *drawn, *drawnCpu};
}

// Damage requests on windows that are already gone fail harmlessly; nothing else is expected.
int ignoreGoneWindows(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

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
    int damageEvents = 0, damageErrors = 0;
    if (!XDamageQueryExtension(display, &damageEvents, &damageErrors)) {
        std::fprintf(stderr, "the X server lacks the Damage extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreGoneWindows);
    XSelectInput(display, root, SubstructureNotifyMask);
    const Watched screen{display, root, XInternAtom(display, "_NET_WM_PID", False), damageEvents};
    for (int round = 0; round < launches; ++round) {
        for (int program = 2; program < argc; ++program) {
            const std::optional<Launch> launch = timeOneLaunch(screen, argv[program]);
            if (!launch) {
                std::fprintf(stderr, "%s: no window mapped and drawn within ten seconds\n",
                             argv[program]);
                return 1;
            }
            std::printf("%d %.3f %.3f %.3f %.3f\n", program - 2, launch->wallMilliseconds,
                        launch->cpuMilliseconds, launch->drawnWallMilliseconds,
                        launch->drawnCpuMilliseconds);
            std::fflush(stdout);
        }
    }
    XCloseDisplay(display);
    return 0;
}
