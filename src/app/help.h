#pragma once

#include <string>

#include "layout/languages.h"

namespace aircoil {

// The text of `aircoil --help` in `language`, whatever the system's locale. The Japanese
// translation is built into the program. Needs a QCoreApplication.
std::string helpText(layout::Language language);

}  // namespace aircoil
