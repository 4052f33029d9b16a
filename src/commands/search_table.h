#pragma once

#include <string>
#include <string_view>

#include "commands/print_line.h"
#include "commands/search_command.h"

namespace aircoil {

// A search table as plain text, the same for `aircoil search` and the window's コピー.

// A row as the print area shows it, its pieces one right after the other (the column item
// is not written): "6. T     .16    μＨ     .   μＨ". No line break.
std::string searchRowText(const PrintLine& row);

// The first line of the tab-separated form; no line break.
inline constexpr std::string_view kSearchTsvHeader = "turns\trational_uH\tlogarithmic_uH";

// A row as tab-separated numbers a spreadsheet reads: the turn value, the rational-form and
// the logarithmic-form microhenries, each the shortest decimal that reads back to the same
// double ("6", "0.1598..."); an empty field where a form has no value yet. No line break.
std::string searchRowTsv(const SearchRowValues& values);

// Appends the shortest decimal that reads back to the same double, as the tab-separated
// forms write every number: "6", "0.1598...", "1e+300".
void appendShortestNumber(std::string& out, double value);

}  // namespace aircoil
