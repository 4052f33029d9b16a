#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "commands/coil_texts.h"
#include "layout/languages.h"

namespace aircoil::cli {

// What the command line asks for.
enum class Mode {
    Window,          // no argument: the window
    Help,            // --help or -h
    Version,         // --version
    Calculate,       // calc: the length and the inductance
    Search,          // search: the table of step values
    CalculateBatch,  // calc without coil options: one coil per line of standard input
};

// A well-formed command line. The texts point into the argument vector; each is read later
// exactly as the window reads a box, so any text (negative, empty, with a unit) is accepted.
struct Invocation {
    Mode mode = Mode::Window;
    CoilTexts coil{};          // calc and search
    std::string_view steps{};  // search
    bool tsv = false;          // search --tsv
    bool svg = false;          // search --svg: the plot as SVG
    // --lang: the language of the window, the help, the messages and the plot's words; none
    // when not given (then the saved choice, else Japanese).
    std::optional<layout::Language> language{};
};

// A command line that cannot be carried out: one line naming the problem, without the
// program's name and without a line break.
struct UsageError {
    std::string message;
};

using ParsedArguments = std::variant<Invocation, UsageError>;

// Reads the arguments after the program's name, left to right:
//   (none)                      the window
//   --help | -h                 help        --version    the version
//   calc   --coil-diameter TEXT --wire-diameter TEXT --turns TEXT
//   calc   [--tsv]              the coils from standard input (no coil option at all)
//   search --coil-diameter TEXT --wire-diameter TEXT --turns TEXT --steps TEXT [--tsv | --svg]
// --lang en|ja (or --lang=en) may stand anywhere, before the command or among its options,
// in every mode; it is read before the rest, skipping the values of the options above that
// take one (so "--turns --lang" is a turn text), and is not counted by the rules below. A
// value other than en or ja, a missing value or --lang given twice is a problem.
// An option's value is the next argument whatever it looks like ("--turns -5"), or follows
// '=' in the same argument ("--turns=-5"). --help, -h and --version are also accepted among
// calc's and search's options; the first of them, or the first problem, decides. Problems:
// an unknown command or option, a missing value, an option given twice, a value given to
// --tsv, --svg or --help, --tsv with --svg, a missing required option (calc with some but not
// all coil options), --tsv with calc's coil options, --svg with calc.
ParsedArguments parseArguments(std::span<const std::string_view> arguments);

// The version line: "aircoil 1.0.0".
std::string versionLine();

}  // namespace aircoil::cli
