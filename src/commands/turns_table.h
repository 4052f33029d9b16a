#pragma once

#include <string>
#include <string_view>

#include "commands/turns_command.h"

namespace aircoil {

// An answer for a target as one line of eight tab-separated fields, the same for
// `aircoil turns` and for each line `aircoil turns` reads from standard input:
//   whole turns N, its length (mm), L(N) (µH),
//   the turns below N − 1, its length, L(N − 1)   (empty fields when N = 1),
//   the exact turns n*, its length
// No line break.

// N and N − 1 as whole numbers, lengths through the length pattern, inductances and n* through
// the inductance pattern: "19<TAB>19.<TAB>11.0122<TAB>18<TAB>18.<TAB>
// 9.0867<TAB>18.4912<TAB>18.49".
std::string turnsRowText(const TurnsReadout& readout);

// The header of the tab-separated form; no line break.
inline constexpr std::string_view kTurnsTsvHeader =
    "turns\tlength_mm\tmicrohenries\tturns_below\tlength_below_mm\tmicrohenries_below\t"
    "exact_turns\texact_length_mm";

// The same fields as the shortest decimals that read back to the same doubles.
std::string turnsRowTsv(const TurnsAnswer& answer);

// The two rows appended to `out`, for writing many of them: the same texts as
// turnsRowText(readTurnsAnswer(answer)) and turnsRowTsv(answer), without strings of their own.
void appendTurnsRowText(std::string& out, const TurnsAnswer& answer);
void appendTurnsRowTsv(std::string& out, const TurnsAnswer& answer);

// A whole number of turns with all its digits: "19", "16337205290372355168...".
void appendWholeNumber(std::string& out, double whole);

// The line of a refused target: the eight fields empty.
inline constexpr std::string_view kTurnsRefusedRow = "\t\t\t\t\t\t\t";

}  // namespace aircoil
