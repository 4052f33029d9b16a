#pragma once

class QApplication;

namespace aircoil {

// Everything the program sets up before its window: name and look. Shared by main() and the
// startup probe, so that the probe measures exactly what the program does.
void setUpApplication(QApplication& app);

}  // namespace aircoil
