#include "commands/search_table.h"

#include <fmt/format.h>

namespace aircoil {
namespace {

void appendNumber(std::string& out, const std::optional<double>& value) {
    if (value) out += fmt::format("{}", *value);
}

}  // namespace

std::string searchRowText(const PrintLine& row) {
    std::string text;
    for (const std::string& piece : row.pieces) text += piece;
    return text;
}

std::string searchRowTsv(const SearchRowValues& values) {
    std::string line;
    appendNumber(line, values.turnValue);
    line += '\t';
    appendNumber(line, values.rational);
    line += '\t';
    appendNumber(line, values.logarithmic);
    return line;
}

}  // namespace aircoil
