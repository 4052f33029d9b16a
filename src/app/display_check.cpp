#include "app/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "cli/messages.h"

namespace aircoil {
namespace {

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

// A variable's value as a message may show it: control bytes become '?'.
std::string shown(std::string value) {
    for (char& c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = '?';
    }
    return value;
}

enum class Kind { X11, Wayland };

using cli::Message;

// Why a display was not there, in the language of the message: "no X11 display (DISPLAY is
// not set)".
struct Reasons {
    layout::Language language;

    std::string noDisplay(std::string_view kind, Message why, std::string_view subject) const {
        return cli::messageText(Message::NoDisplay, language,
                                {kind, cli::messageText(why, language, {subject})});
    }
};

// The platforms that Qt would try, in order; none when an entry needs no display of ours.
std::optional<std::vector<Kind>> platformsTried(const std::optional<std::string>& platform) {
    if (!platform) return std::vector<Kind>{Kind::X11, Kind::Wayland};
    std::vector<Kind> kinds;
    std::string_view rest = *platform;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        std::string_view entry = rest.substr(0, end);
        rest = end == rest.npos ? std::string_view() : rest.substr(end + 1);
        entry = entry.substr(0, entry.find(':'));  // "xcb:option=value"
        if (entry.empty()) continue;
        if (entry == "xcb") {
            kinds.push_back(Kind::X11);
        } else if (entry.starts_with("wayland")) {
            kinds.push_back(Kind::Wayland);
        } else {
            return std::nullopt;  // offscreen, minimal, vnc, eglfs, ...: not ours to judge
        }
    }
    if (kinds.empty()) return std::vector<Kind>{Kind::X11, Kind::Wayland};
    return kinds;
}

// One display tried: none when it answers, else why not.
std::optional<std::string> tryX11(const DisplayEnvironment& env, const DisplayProbes& probes,
                                  const Reasons& reasons) {
    if (!env.display) return reasons.noDisplay("X11", Message::NotSet, "DISPLAY");
    if (probes.openX11(*env.display)) return std::nullopt;
    return reasons.noDisplay("X11", Message::CannotConnect, "DISPLAY=" + shown(*env.display));
}

std::optional<std::string> tryWayland(const DisplayEnvironment& env, const DisplayProbes& probes,
                                      bool explicitPlatform, const Reasons& reasons) {
    // Asked for by name, Wayland's own default socket counts; otherwise Qt uses Wayland only
    // in a session that sets WAYLAND_DISPLAY.
    if (!env.waylandDisplay && !explicitPlatform) {
        return reasons.noDisplay("Wayland", Message::NotSet, "WAYLAND_DISPLAY");
    }
    const std::string name = env.waylandDisplay.value_or("wayland-0");
    std::string path = name;
    if (!name.starts_with('/')) {
        if (!env.runtimeDir)
            return reasons.noDisplay("Wayland", Message::NotSet, "XDG_RUNTIME_DIR");
        path = *env.runtimeDir + "/" + name;
    }
    if (probes.openWayland(path)) return std::nullopt;
    return reasons.noDisplay("Wayland", Message::CannotConnect, shown(path));
}

// The probe's open connection, kept until the window has its own: an X server that loses its
// last client resets, and a connection made during the reset fails.
xcb_connection_t* heldConnection = nullptr;

bool connectX11(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);  // frees a connection in the error state too
        return false;
    }
    releaseDisplayProbes();
    heldConnection = connection;
    return true;
}

bool connectUnixSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool open = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return open;
}

}  // namespace

DisplayEnvironment DisplayEnvironment::current() {
    return {.qpaPlatform = variable("QT_QPA_PLATFORM"),
            .display = variable("DISPLAY"),
            .waylandDisplay = variable("WAYLAND_DISPLAY"),
            .runtimeDir = variable("XDG_RUNTIME_DIR")};
}

DisplayProbes DisplayProbes::system() { return {connectX11, connectUnixSocket}; }

void releaseDisplayProbes() {
    if (heldConnection) xcb_disconnect(heldConnection);
    heldConnection = nullptr;
}

std::optional<std::string> windowProblem(const DisplayEnvironment& environment,
                                         const DisplayProbes& probes, layout::Language language) {
    const std::optional<std::vector<Kind>> kinds = platformsTried(environment.qpaPlatform);
    if (!kinds) return std::nullopt;
    const Reasons words{language};
    const std::string separator = cli::messageText(Message::ReasonSeparator, language);
    std::string reasons;
    for (const Kind kind : *kinds) {
        const std::optional<std::string> reason =
            kind == Kind::X11
                ? tryX11(environment, probes, words)
                : tryWayland(environment, probes, environment.qpaPlatform.has_value(), words);
        if (!reason) return std::nullopt;
        if (reasons.find(*reason) != std::string::npos) continue;  // "wayland;wayland-egl"
        reasons += reasons.empty() ? "" : separator;
        reasons += *reason;
    }
    return cli::messageText(Message::NoWindow, language, {reasons});
}

}  // namespace aircoil
