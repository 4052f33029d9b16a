#pragma once

namespace aircoil {

// Lets assistive technology see Form1 as what it is, a top-level window: Qt describes a plain
// QWidget as a client area, which AT-SPI shows as a "filler", so a screen reader would not
// announce a window when the program opens. Idempotent; call before Form1's interface is
// first asked for (Form1's constructor does).
void installForm1Accessibility();

}  // namespace aircoil
