#include "core_api.h"

#include <array>
#include <optional>
#include <string>

#include "commands/calculate_command.h"
#include "commands/search_command.h"
#include "commands/search_table.h"
#include "text/format_number.h"
#include "text/read_number.h"

namespace {

std::array<std::string, 4> inputs;
std::string output;
std::optional<aircoil::SearchRun> search;
bool rowGiven = false;  // the last line aircoil_search_next gave was a row

std::string_view slot(AircoilSlot which) { return inputs[static_cast<std::size_t>(which)]; }

aircoil::CoilTexts coilTexts() {
    return {.coilDiameter = slot(kSlotCoilDiameter),
            .wireDiameter = slot(kSlotWireDiameter),
            .turns = slot(kSlotTurns)};
}

constexpr std::array<aircoil::NumberPattern, 5> kPatterns{
    aircoil::kInductancePattern, aircoil::kLengthPattern, aircoil::kStepPattern,
    aircoil::kRationalColumnPattern, aircoil::kLogarithmicColumnPattern};

}  // namespace

extern "C" {

char* aircoil_input(int which, std::size_t size) {
    if (which < 0 || which >= static_cast<int>(inputs.size())) return nullptr;
    std::string& text = inputs[static_cast<std::size_t>(which)];
    text.assign(size, '\0');
    return text.data();
}

const char* aircoil_output() { return output.data(); }
std::size_t aircoil_output_size() { return output.size(); }

int aircoil_calculate() {
    const aircoil::CalculateOutcome outcome = aircoil::CalculateCommand(coilTexts());
    if (!outcome) {
        output.clear();
        return 0;
    }
    output = outcome->inductance + '\t' + outcome->length;
    return 1;
}

void aircoil_search_start() {
    search.emplace(aircoil::SearchCommand(coilTexts(), slot(kSlotSteps)));
    rowGiven = false;
}

int aircoil_search_next() {
    output.clear();
    rowGiven = false;
    if (!search) return -1;
    const std::optional<aircoil::PrintLine> line = search->next();
    if (!line) return -1;
    rowGiven = !line->isBlank();
    for (std::size_t i = 0; i < line->pieces.size(); ++i) {
        if (i > 0) output += '\t';
        output += line->pieces[i];
    }
    return line->column.value_or(0);
}

int aircoil_search_status() {
    if (!search) return 1;
    switch (search->status()) {
        case aircoil::SearchStatus::Running: return 0;
        case aircoil::SearchStatus::Completed: return 1;
        case aircoil::SearchStatus::StoppedOnBadStep: return 2;
    }
    return 1;
}

int aircoil_search_row_tsv() {
    output.clear();
    if (!search || !rowGiven) return 0;
    output = aircoil::searchRowTsv(search->rowValues());
    return 1;
}

void aircoil_search_tsv_header() { output = aircoil::kSearchTsvHeader; }

double aircoil_read_number() { return aircoil::readNumber(slot(kSlotCoilDiameter)); }

int aircoil_format_number(int pattern, double value) {
    output.clear();
    if (pattern < 0 || pattern >= static_cast<int>(kPatterns.size())) return 0;
    const std::optional<std::string> text =
        aircoil::formatNumber(value, kPatterns[static_cast<std::size_t>(pattern)]);
    if (!text) return 0;
    output = *text;
    return 1;
}

}
