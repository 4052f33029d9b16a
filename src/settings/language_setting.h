#pragma once

// The person's choice of language, kept across runs in a small settings file of the
// program's own under the XDG config folder:
//   $XDG_CONFIG_HOME/aircoil/aircoil.conf   ($XDG_CONFIG_HOME when set and absolute)
//   $HOME/.config/aircoil/aircoil.conf      (otherwise)
// one "key=value" a line; "language=ja" or "language=en". Lines it does not know are kept
// when the file is written again. A missing, unreadable or broken file means no choice was
// saved; a file that cannot be written loses the choice for later runs and nothing else.

#include <filesystem>
#include <optional>

#include "layout/languages.h"

namespace aircoil::settings {

// Where the settings file lies, or none when neither XDG_CONFIG_HOME nor HOME gives a folder.
std::optional<std::filesystem::path> settingsFile();

// The language saved by an earlier run, or none.
std::optional<layout::Language> savedLanguage();

// Saves the choice for later runs; false when the file could not be written. Never throws for
// a file system problem.
bool saveLanguage(layout::Language language);

// The language of this run: the one the command line names, else the saved one, else the
// default (Japanese), whatever the system's language.
layout::Language chosenLanguage(std::optional<layout::Language> fromCommandLine);

}  // namespace aircoil::settings
