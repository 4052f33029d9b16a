#pragma once

#include <string>
#include <string_view>

#include "commands/wound_command.h"

namespace aircoil {

// Both figures for one coil as one line of five tab-separated fields, the same for
// `aircoil wound` and for each line it reads from standard input:
//   length (mm), inductance as wound (µH), the program's figure (µH), wire length (mm),
//   resistance (Ω)
// The program's figure is an empty field where it has no value. No line break.

// As the window's boxes show numbers (readWoundFigures): "20.<TAB>5.2211<TAB>13.5742<TAB>
// 1256.8<TAB>.0276".
void appendWoundRowText(std::string& out, const WoundFigures& figures);

// The header of the tab-separated form; no line break.
inline constexpr std::string_view kWoundTsvHeader =
    "length_mm\twound_microhenries\tprogram_microhenries\twire_length_mm\tresistance_ohms";

// The same fields as the shortest decimals that read back to the same doubles.
void appendWoundRowTsv(std::string& out, const WoundFigures& figures);

// The line of a refused coil: the five fields empty.
inline constexpr std::string_view kWoundRefusedRow = "\t\t\t\t";

}  // namespace aircoil
