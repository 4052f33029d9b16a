#pragma once

#include "cli/coil_lines.h"
#include "cli/run_commands.h"
#include "commands/turns_command.h"

namespace aircoil::cli {

// `aircoil turns`: the answer for one target as one line (turns_table.h): the whole turns,
// their length and inductance, the turns below with theirs, and the exact turns with their
// length, as the window's boxes show numbers; with `tsv` a header line, then the same fields as
// the shortest decimals that read back to the same doubles. A refused target gives the
// warning, nothing on standard output and kExitRefused.
int runTurns(const TurnsTexts& texts, bool tsv, Output& output);

// `aircoil turns` without coil options: one target per line of the input, read as
// coil_lines.h describes: the coil diameter, the wire diameter and the target in µH. Each line
// gives the line `aircoil turns` gives for its three texts (no header, also with `tsv`); a
// refused line gives the eight fields empty.
int runTurnsBatch(int input, bool tsv, Output& output, const LineLimits& limits = {});

}  // namespace aircoil::cli
