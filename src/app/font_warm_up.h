#pragma once

#include <thread>

namespace aircoil {

// Loads the system's font configuration on a thread of its own, so that the main thread can
// connect to the display and build the application meanwhile. The first font the window asks
// for makes fontconfig read and parse its configuration files, the largest single cost before
// the window can be shown, and the main thread would otherwise wait for it. Start it before the
// QApplication; wait() before the first font is used (the window's constructor), so that both
// threads never load the configuration twice. The loaded configuration is the one fontconfig
// would have loaded on first use: nothing the program shows changes.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    void wait();

private:
    std::thread thread_;
};

}  // namespace aircoil
