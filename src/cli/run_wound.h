#pragma once

#include "cli/coil_lines.h"
#include "cli/run_commands.h"
#include "commands/wound_command.h"

namespace aircoil::cli {

// `aircoil wound`: both figures for one coil as one line (wound_table.h): length, inductance as
// wound, the program's figure, wire length and resistance, as the window's boxes show numbers;
// with `tsv` a header line, then the same fields as the shortest decimals that read back to the
// same doubles. A refused coil gives its reason on standard error (the warning for a size not
// above zero), nothing on standard output, and kExitRefused.
int runWound(const WoundTexts& texts, bool tsv, Output& output);

// `aircoil wound` without coil options: one coil per line of the input, read as coil_lines.h
// describes, with the copper diameter and the pitch as optional fourth and fifth fields. Each
// line gives the line `aircoil wound` gives for it (no header, also with `tsv`); a refused line
// gives the five fields empty and its reason, with the line number, on standard error.
int runWoundBatch(int input, bool tsv, Output& output, const LineLimits& limits = {});

// `aircoil turns --wound`: the turns for a target on the coil as wound, in the fields and
// header of `aircoil turns` (lengths are turns × pitch); refused as runWound refuses.
int runWoundTurns(const WoundTargetTexts& texts, bool tsv, Output& output);

// The same over lines: coil diameter, wire diameter, target µH, and optionally the copper
// diameter and the pitch.
int runWoundTurnsBatch(int input, bool tsv, Output& output, const LineLimits& limits = {});

}  // namespace aircoil::cli
