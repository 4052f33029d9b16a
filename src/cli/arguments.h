#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "commands/coil_texts.h"

namespace aircoil::cli {

// What the command line asks for.
enum class Mode {
    Window,          // no argument: the window
    Help,            // --help or -h
    Version,         // --version
    Calculate,       // calc: the length and the inductance
    Search,          // search: the table of step values
    CalculateBatch,  // calc without coil options: one coil per line of standard input
    Turns,           // turns: the turns for a target inductance
    TurnsBatch,      // turns without coil options: one target per line of standard input
};

// A well-formed command line. The texts point into the argument vector; each is read later
// exactly as the window reads a box, so any text (negative, empty, with a unit) is accepted.
struct Invocation {
    Mode mode = Mode::Window;
    CoilTexts coil{};               // calc and search; turns: the two diameters
    std::string_view steps{};       // search
    std::string_view inductance{};  // turns: the target in microhenries
    bool tsv = false;               // search, turns --tsv, and calc or turns reading lines
    bool svg = false;               // search --svg: the plot as SVG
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
//   turns  --coil-diameter TEXT --wire-diameter TEXT --inductance TEXT [--tsv]
//   turns  [--tsv]              the targets from standard input (no coil option at all)
// An option's value is the next argument whatever it looks like ("--turns -5"), or follows
// '=' in the same argument ("--turns=-5"). --help, -h and --version are also accepted among
// calc's and search's options; the first of them, or the first problem, decides. Problems:
// an unknown command or option, a missing value, an option given twice, a value given to
// --tsv, --svg or --help, --tsv with --svg, a missing required option (calc with some but not
// all coil options), --tsv with calc's coil options, --svg with calc or turns.
ParsedArguments parseArguments(std::span<const std::string_view> arguments);

// The version line: "aircoil 1.0.0".
std::string versionLine();

}  // namespace aircoil::cli
