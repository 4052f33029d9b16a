#include "commands/turns_table.h"

#include <iterator>
#include <optional>

#include "commands/search_table.h"

namespace aircoil {
namespace {

std::string_view orEmpty(const std::optional<std::string>& text) {
    return text ? std::string_view(*text) : std::string_view();
}

// Appends the three numbers of a point, each after a tab but for the line's first.
void appendPoint(std::string& line, const TurnsPoint& point, bool first = false) {
    for (const double value : {point.turns, point.length, point.microhenries}) {
        if (!first) line += '\t';
        first = false;
        appendShortestNumber(line, value);
    }
}

}  // namespace

std::string turnsRowText(const TurnsReadout& readout) {
    const std::string_view fields[] = {
        readout.wholeTurns,          readout.wholeLength,          readout.wholeInductance,
        orEmpty(readout.belowTurns), orEmpty(readout.belowLength), orEmpty(readout.belowInductance),
        readout.exactTurns,          readout.exactLength,
    };
    std::string line;
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        if (i > 0) line += '\t';
        line += fields[i];
    }
    return line;
}

std::string turnsRowTsv(const TurnsAnswer& answer) {
    std::string line;
    appendPoint(line, answer.whole, true);
    if (answer.below) {
        appendPoint(line, *answer.below);
    } else {
        line += "\t\t\t";
    }
    line += '\t';
    appendShortestNumber(line, answer.exact.turns);
    line += '\t';
    appendShortestNumber(line, answer.exact.length);
    return line;
}

}  // namespace aircoil
