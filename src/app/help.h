#pragma once

#include <string>

namespace aircoil {

// The text of `aircoil --help` in the language of the user's locale (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG): Japanese under a Japanese locale, English otherwise. The translations
// are built into the program. Needs a QCoreApplication.
std::string helpText();

}  // namespace aircoil
