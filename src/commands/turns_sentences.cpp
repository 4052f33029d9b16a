#include "commands/turns_sentences.h"

#include "commands/line_template.h"

namespace aircoil {

std::vector<std::string> turnsAnswerLines(const TurnsReadout& readout,
                                          const TurnsLineTemplates& templates) {
    std::vector<std::string> lines;
    lines.push_back(filledLine(templates.summary, {{"{turns}", readout.wholeTurns}}));
    lines.push_back(filledLine(templates.whole, {{"{turns}", readout.wholeTurns},
                                                 {"{length}", readout.wholeLength},
                                                 {"{inductance}", readout.wholeInductance}}));
    if (readout.belowTurns && readout.belowLength && readout.belowInductance) {
        lines.push_back(filledLine(templates.below, {{"{turns}", *readout.belowTurns},
                                                     {"{length}", *readout.belowLength},
                                                     {"{inductance}", *readout.belowInductance}}));
    }
    lines.push_back(filledLine(
        templates.exact, {{"{turns}", readout.exactTurns}, {"{length}", readout.exactLength}}));
    return lines;
}

std::vector<std::string> turnsAnswerLines(const TurnsReadout& readout, layout::Language language) {
    const layout::TurnsWindowTexts& texts = layout::turnsWindowTexts(language);
    return turnsAnswerLines(readout, {.summary = texts.summary,
                                      .whole = texts.whole,
                                      .below = texts.below,
                                      .exact = texts.exact});
}

}  // namespace aircoil
