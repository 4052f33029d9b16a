#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "cli/line_reader.h"
#include "cli/run_commands.h"

namespace aircoil::cli {

// `aircoil calc` without coil options: one coil per line of the input.
//
// A line holds the coil diameter, the wire diameter and the turns, in that order, separated by
// tabs when the line holds a tab, otherwise by commas (so "20<TAB>1,5<TAB>20" keeps "1,5",
// which reads as 1 as in the window). A carriage return before the line feed (CR LF endings)
// is dropped, and so is a UTF-8 byte order mark at the very start of the input. Each field is
// read exactly as the window reads a box.
//
// The first line is a header, skipped without an output line, when it is not empty and none
// of its fields begins with a number (beginsWithNumber): "coil diameter,wire,turns" is a
// header; "0,1,5" and "x,1,20" are coils, which are refused.
//
// Every other line gives one output line: the length and the inductance as the window's
// Text3 and Text5 show them ("20.<TAB>13.2075"), or with `tsv` as the shortest decimals that
// read back to the same doubles ("20<TAB>13.20751..."). A refused line gives two empty fields
// (a lone tab) and one line on the error output naming its line number (counted from 1, the
// header included):
//   line 7: ゼロ以上再入力                                   a coil 計算 refuses
//   line 7: 2 fields, expected 3 (coil diameter, wire diameter, turns)
//   line 7: longer than 65536 bytes                        (the rest of the line is skipped)
//
// Exit status: kExitRefused when any line was refused, else kExitOk; kExitOutput when the
// input cannot be read or the output cannot be written (one line on the error output); a
// closed pipe ends the run quietly, with kExitRefused if a line was refused before it.
// Memory does not grow with the number of lines. Output is flushed before each read that may
// wait, so a program at the other end of two pipes gets each answer.
using BatchLimits = LineLimits;

int runCalculateBatch(int input, bool tsv, Output& output, const BatchLimits& limits = {});

// One line's fields (the line without its ending).
struct LineFields {
    static constexpr std::size_t kCoilFields = 3;
    std::array<std::string_view, kCoilFields> texts{};  // the first three fields
    std::size_t count = 0;  // how many fields the line has; none when it is empty
};

LineFields splitFields(std::string_view line);

// Whether the first line is a header (see above).
bool isHeader(std::string_view line);

}  // namespace aircoil::cli
