// Which displays are tried before the window opens, with the displays stood in for.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/display_check.h"

namespace aircoil {
namespace {

// Uses the case's own name as the gtest parameter name. Names must therefore be unique and made of
// letters, digits and underscores.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& param) {
    return std::string(param.param.name);
}

// One start of the program. `environment` holds the display variables as read, `answering` holds
// the displays that answer, and `tried` holds the reasons expected after the fixed prefix.
struct Start {
    const char* name;
    DisplayEnvironment environment;
    std::set<std::string> answering;   // X displays and Wayland socket paths that answer
    std::optional<std::string> tried;  // none: the window may open
};

void PrintTo(const Start& c, std::ostream* out) { *out << c.name; }

class WindowProblem : public testing::TestWithParam<Start> {};

TEST_P(WindowProblem, NamesWhatWasTried) {
    const Start& c = GetParam();
    std::vector<std::string> asked;
    // These probes replace real connections and answer from the case's set: the first for X
    // display names, the second for Wayland socket paths.
    const DisplayProbes probes{[&](const std::string& display) {
                                   asked.push_back("x:" + display);
                                   return c.answering.contains(display);
                               },
                               [&](const std::string& path) {
                                   asked.push_back("w:" + path);
                                   return c.answering.contains(path);
                               }};
    const std::optional<std::string> problem =
        windowProblem(c.environment, probes, layout::Language::English);
    // With no `tried`, windowProblem must return no message.
    if (!c.tried) {
        EXPECT_FALSE(problem) << *problem;
        return;
    }
    ASSERT_TRUE(problem);
    // The reasons are placed between the fixed prefix and the pointer to the command-line help.
    EXPECT_EQ(*problem, "aircoil: cannot open a window: " + *c.tried +
                            "; for the command line see 'aircoil --help'");
}

// The reasons given when the variables are unset. The cases join them with " and ", X first unless
// a list puts Wayland first.
const std::string kNoX = "no X11 display (DISPLAY is not set)";
const std::string kNoWayland = "no Wayland display (WAYLAND_DISPLAY is not set)";

// From the cases: a relative WAYLAND_DISPLAY is joined to the runtime directory and an absolute
// one is used as is. A platform name checks only its own display, and options after ':' are
// ignored. A ';' list tries each entry in order and names each display once. "wayland" alone falls
// back to the wayland-0 socket. offscreen and vnc are not checked. Control bytes show as '?'.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowProblem,
    testing::Values(
        Start{"nothing_set", {}, {}, kNoX + " and " + kNoWayland},
        Start{"x_answers", {.display = ":0"}, {":0"}, std::nullopt},
        Start{"x_does_not_answer",
              {.display = ":5"},
              {},
              "no X11 display (cannot connect to DISPLAY=:5) and " + kNoWayland},
        Start{"wayland_answers",
              {.waylandDisplay = "wayland-1", .runtimeDir = "/run/user/1"},
              {"/run/user/1/wayland-1"},
              std::nullopt},
        Start{"wayland_by_absolute_path", {.waylandDisplay = "/tmp/w"}, {"/tmp/w"}, std::nullopt},
        Start{"wayland_without_runtime_dir",
              {.waylandDisplay = "wayland-1"},
              {},
              kNoX + " and no Wayland display (XDG_RUNTIME_DIR is not set)"},
        Start{"xcb_asked_for",
              {.qpaPlatform = "xcb", .waylandDisplay = "w", .runtimeDir = "/r"},
              {"/r/w"},
              kNoX},
        Start{"xcb_with_options",
              {.qpaPlatform = "xcb:nograb", .display = ":1"},
              {":1"},
              std::nullopt},
        Start{"wayland_asked_for_uses_its_default_socket",
              {.qpaPlatform = "wayland", .runtimeDir = "/r"},
              {"/r/wayland-0"},
              std::nullopt},
        Start{"list_tries_each",
              {.qpaPlatform = "wayland;xcb", .display = ":2", .runtimeDir = "/r"},
              {":2"},
              std::nullopt},
        Start{"list_names_each_once",
              {.qpaPlatform = "wayland;wayland-egl;xcb", .waylandDisplay = "w", .runtimeDir = "/r"},
              {},
              "no Wayland display (cannot connect to /r/w) and " + kNoX},
        Start{"offscreen_is_left_alone", {.qpaPlatform = "offscreen"}, {}, std::nullopt},
        Start{"vnc_is_left_alone", {.qpaPlatform = "vnc:size=800x600"}, {}, std::nullopt},
        Start{"control_bytes_are_not_echoed",
              {.display = ":1\x1b[2J"},
              {},
              "no X11 display (cannot connect to DISPLAY=:1?[2J) and " + kNoWayland}),
    caseName<Start>);

// In Japanese each display tried has its reason, joined as a Japanese list; what the person
// typed in DISPLAY is shown as in English.
TEST(WindowProblemInJapanese, NamesWhatWasTried) {
    // Probes that never answer, so every display named gets its reason.
    const DisplayProbes none{[](const std::string&) { return false; },
                             [](const std::string&) { return false; }};
    // The escape byte at the end of DISPLAY is shown as '?', and the two reasons are joined with
    // the Japanese list mark.
    EXPECT_EQ(windowProblem({.display = ":5\x1b"}, none, layout::Language::Japanese),
              "aircoil: ウインドウを開けません: X11 のディスプレイがありません（DISPLAY=:5? "
              "に接続できません）、Wayland のディスプレイがありません（WAYLAND_DISPLAY "
              "が設定されていません）。コマンドラインでの使い方は 'aircoil --help' を見てください");
    // With only Wayland asked for and no runtime directory, the message has just the Wayland
    // reason.
    EXPECT_EQ(windowProblem({.qpaPlatform = "wayland", .waylandDisplay = "w"}, none,
                            layout::Language::Japanese),
              "aircoil: ウインドウを開けません: Wayland のディスプレイがありません"
              "（XDG_RUNTIME_DIR が設定されていません）。コマンドラインでの使い方は "
              "'aircoil --help' を見てください");
}

}  // namespace
}  // namespace aircoil
