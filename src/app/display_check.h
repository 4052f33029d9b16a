#pragma once

#include <functional>
#include <optional>
#include <string>

#include "layout/languages.h"

namespace aircoil {

// The environment that decides where Qt opens the window; an empty variable counts as unset.
struct DisplayEnvironment {
    std::optional<std::string> qpaPlatform = {};     // QT_QPA_PLATFORM: "xcb", "wayland;xcb"
    std::optional<std::string> display = {};         // DISPLAY
    std::optional<std::string> waylandDisplay = {};  // WAYLAND_DISPLAY: a name or a path
    std::optional<std::string> runtimeDir = {};      // XDG_RUNTIME_DIR, holds named sockets

    static DisplayEnvironment current();
};

// How a display is tried: an X display by its name, a Wayland display by its socket's path.
struct DisplayProbes {
    std::function<bool(const std::string& display)> openX11;
    std::function<bool(const std::string& socketPath)> openWayland;

    static DisplayProbes system();  // libxcb and a Unix socket connection
};

// The system probe keeps an X connection that answered open, so that the X server does not
// reset between the probe and the window's own connection; call this once the window's
// application object exists.
void releaseDisplayProbes();

// Why no window can be opened, as the one line the program prints before exiting, in
// `language`; none when a display answers or the platform is one that needs none of these
// (offscreen, vnc, eglfs...). With QT_QPA_PLATFORM unset both X11 and Wayland count: Qt picks
// between them by session.
//   "aircoil: cannot open a window: no X11 display (DISPLAY is not set) and no Wayland
//    display (WAYLAND_DISPLAY is not set); for the command line see 'aircoil --help'"
std::optional<std::string> windowProblem(const DisplayEnvironment& environment,
                                         const DisplayProbes& probes, layout::Language language);

}  // namespace aircoil
