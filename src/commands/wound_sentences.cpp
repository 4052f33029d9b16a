#include "commands/wound_sentences.h"

#include <string_view>

#include "commands/line_template.h"
#include "commands/turns_sentences.h"
#include "layout/wound_words.h"

namespace aircoil {
namespace {

std::string figureLine(const layout::WoundWindowTexts& texts, const layout::FigureTexts& figure,
                       std::string_view value) {
    return filledLine(texts.figureLine,
                      {{"{caption}", figure.caption}, {"{value}", value}, {"{unit}", figure.unit}});
}

}  // namespace

std::vector<std::string> woundLines(const WoundFiguresOutcome& outcome, layout::Language language) {
    if (const auto* refused = std::get_if<WoundRefusal>(&outcome)) {
        return {std::string(refusalText(*refused, language))};
    }
    const WoundFigures& figures = std::get<WoundFigures>(outcome);
    const WoundReadout readout = readWoundFigures(figures);
    const layout::WoundWindowTexts& texts = layout::woundWindowTexts(language);
    return {
        figureLine(texts, texts.inductance, readout.woundInductance),
        figures.programMicrohenries
            ? figureLine(texts, texts.program, readout.programInductance)
            : filledLine(texts.figureMissing, {{"{caption}", texts.program.caption}}),
        figureLine(texts, texts.wireLength, readout.wireLength),
        figureLine(texts, texts.resistance, readout.resistance),
    };
}

std::vector<std::string> woundTurnsAnswerLines(const TurnsAnswer& answer,
                                               layout::Language language) {
    const layout::TurnsWindowTexts& window = layout::turnsWindowTexts(language);
    const layout::WoundTurnsTexts& wound = layout::woundTurnsTexts(language);
    // n* is 1 only where one turn reaches the target: below it there is no figure as wound.
    const bool oneTurnReaches = answer.exact.turns <= 1;
    return turnsAnswerLines(readTurnsAnswer(answer),
                            {.summary = wound.summary,
                             .whole = window.whole,
                             .below = window.below,
                             .exact = oneTurnReaches ? wound.oneTurn : window.exact});
}

std::vector<std::string> woundTurnsLines(const WoundTurnsOutcome& outcome,
                                         layout::Language language) {
    if (const auto* refused = std::get_if<WoundRefusal>(&outcome)) {
        return {std::string(refusalText(*refused, language))};
    }
    return woundTurnsAnswerLines(std::get<TurnsAnswer>(outcome), language);
}

}  // namespace aircoil
