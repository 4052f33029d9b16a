#pragma once

namespace aircoil {

// Everything the program sets up before its window: name and look. Call it once the
// QApplication exists. Shared by main() and the startup probe, so that the probe measures
// exactly what the program does.
void setUpApplication();

}  // namespace aircoil
