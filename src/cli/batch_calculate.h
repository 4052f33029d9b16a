#pragma once

#include "cli/coil_lines.h"
#include "cli/run_commands.h"

namespace aircoil::cli {

// `aircoil calc` without coil options: one coil per line of the input, read as coil_lines.h
// describes: the coil diameter, the wire diameter and the turns, in that order.
//
// Each coil gives one output line: the length and the inductance as the window's Text3 and
// Text5 show them ("20.<TAB>13.2075"), or with `tsv` as the shortest decimals that read back
// to the same doubles ("20<TAB>13.20751..."). A coil 計算 refuses, and any refused line, gives
// two empty fields (a lone tab).
using BatchLimits = LineLimits;

int runCalculateBatch(int input, bool tsv, Output& output, const BatchLimits& limits = {});

}  // namespace aircoil::cli
