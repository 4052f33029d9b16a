// The display check against a real X server (run under xvfb-run, with no other client): an
// answering display is found, and the probe leaves the server no reason to reset before the
// window connects, so probing again at once still finds it.
#include <gtest/gtest.h>

#include "app/display_check.h"

namespace aircoil {
namespace {

TEST(DisplayProbe, RealServerAnswersProbeAfterProbe) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    for (int attempt = 1; attempt <= 50; ++attempt) {
        const std::optional<std::string> problem = windowProblem(
            DisplayEnvironment::current(), DisplayProbes::system(), layout::Language::English);
        EXPECT_FALSE(problem) << "attempt " << attempt << ": " << *problem;
    }
    releaseDisplayProbes();
}

TEST(DisplayProbe, ClosedDisplayIsNamed) {
    DisplayEnvironment environment = DisplayEnvironment::current();
    environment.display = ":9875";
    environment.qpaPlatform = "xcb";
    EXPECT_EQ(windowProblem(environment, DisplayProbes::system(), layout::Language::English),
              "aircoil: cannot open a window: no X11 display (cannot connect to DISPLAY=:9875); "
              "for the command line see 'aircoil --help'");
}

}  // namespace
}  // namespace aircoil
