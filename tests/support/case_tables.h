#pragma once

// The case tables of Calculate and search, read from tests/data/*.tsv: the same rows drive the
// core's unit tests and every front end's tests.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "commands/calculate_command.h"
#include "commands/coil_texts.h"
#include "commands/search_command.h"

namespace aircoil::cases {

// The coil's three texts, owned.
struct CoilInput {
    std::string coilDiameter, wireDiameter, turns;

    CoilTexts view() const {
        return {.coilDiameter = coilDiameter, .wireDiameter = wireDiameter, .turns = turns};
    }
};

struct CalculateCase {
    std::string name;  // a test name: letters, digits and underscores
    CoilInput input;
    CalculateOutcome expected;  // no value: refused, the warning is shown
};

struct SearchCase {
    std::string name;
    CoilInput input;
    std::string steps;
    SearchStatus end;  // Completed or StoppedOnBadStep
    std::size_t rows;
    // The first rows' pieces; a row may list only its first pieces.
    std::vector<std::vector<std::string>> leadingRows;
};

std::vector<CalculateCase> loadCalculateCases();
std::vector<SearchCase> loadSearchCases();

// Resolves the table escapes \\ \t \n \r \0 and \xHH.
std::string unescape(const std::string& field);

}  // namespace aircoil::cases
