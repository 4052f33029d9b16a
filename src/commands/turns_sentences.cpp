#include "commands/turns_sentences.h"

#include <string_view>

namespace aircoil {
namespace {

// The values that stand in a line's placeholders.
struct LineValues {
    std::string_view turns = {}, length = {}, inductance = {};
};

// `line` with each placeholder replaced by its value; other braces are copied as they are.
std::string filled(std::string_view line, const LineValues& values) {
    constexpr std::string_view kTurns = "{turns}", kLength = "{length}",
                               kInductance = "{inductance}";
    std::string out;
    while (!line.empty()) {
        std::string_view value;
        std::size_t placeholder = 0;
        if (line.starts_with(kTurns)) {
            value = values.turns;
            placeholder = kTurns.size();
        } else if (line.starts_with(kLength)) {
            value = values.length;
            placeholder = kLength.size();
        } else if (line.starts_with(kInductance)) {
            value = values.inductance;
            placeholder = kInductance.size();
        }
        if (placeholder > 0) {
            out += value;
            line.remove_prefix(placeholder);
        } else {
            out += line.front();
            line.remove_prefix(1);
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> turnsAnswerLines(const TurnsReadout& readout, layout::Language language) {
    const layout::TurnsWindowTexts& texts = layout::turnsWindowTexts(language);
    std::vector<std::string> lines;
    lines.push_back(filled(texts.summary, {.turns = readout.wholeTurns}));
    lines.push_back(filled(texts.whole, {.turns = readout.wholeTurns,
                                         .length = readout.wholeLength,
                                         .inductance = readout.wholeInductance}));
    if (readout.belowTurns && readout.belowLength && readout.belowInductance) {
        lines.push_back(filled(texts.below, {.turns = *readout.belowTurns,
                                             .length = *readout.belowLength,
                                             .inductance = *readout.belowInductance}));
    }
    lines.push_back(
        filled(texts.exact, {.turns = readout.exactTurns, .length = readout.exactLength}));
    return lines;
}

}  // namespace aircoil
