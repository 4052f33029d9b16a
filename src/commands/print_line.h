#pragma once

#include <optional>
#include <string>
#include <vector>

namespace aircoil {

// One line for the print area: an optional column item, then text pieces printed one right
// after the other, then a line break. A line with neither is a blank line.
struct PrintLine {
    std::optional<int> column;  // argument of the column item: start printing in this column
    std::vector<std::string> pieces;

    bool isBlank() const { return !column && pieces.empty(); }
    friend bool operator==(const PrintLine&, const PrintLine&) = default;
};

}  // namespace aircoil
