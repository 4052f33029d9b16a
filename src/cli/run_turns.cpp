#include "cli/run_turns.h"

#include <optional>
#include <string>

#include "commands/turns_table.h"

namespace aircoil::cli {
namespace {

// Appends the answer's line to `out`; false, with nothing appended, when the target is refused.
bool appendTurnsRow(const TurnsTexts& texts, bool tsv, std::string& out) {
    const std::optional<TurnsAnswer> answer = solveTurns(texts);
    if (!answer) return false;
    if (tsv) {
        appendTurnsRowTsv(out, *answer);
    } else {
        appendTurnsRowText(out, *answer);
    }
    return true;
}

std::optional<std::string_view> answerTarget(const LineFields& fields, bool tsv,
                                             layout::Language language, std::string& out) {
    const bool answered = appendTurnsRow({.coilDiameter = fields.texts[0],
                                          .wireDiameter = fields.texts[1],
                                          .inductance = fields.texts[2]},
                                         tsv, out);
    if (answered) return std::nullopt;
    return layout::kWarning.in(language);
}

constexpr CoilLineCommand kTurnsLines{
    .name = "turns",
    .lineHolds = Message::Targets,
    .fieldNames = Message::TargetFields,
    .options = {"--coil-diameter", "--wire-diameter", "--inductance"},
    .refusedLine = kTurnsRefusedRow,
    .answer = answerTarget,
};

}  // namespace

int runTurns(const TurnsTexts& texts, bool tsv, Output& output) {
    std::string row;
    if (!appendTurnsRow(texts, tsv, row)) {
        output.warning();
        return kExitRefused;
    }
    if ((tsv && !output.line(kTurnsTsvHeader)) || !output.line(row) || !output.flush()) {
        return output.failure();
    }
    return kExitOk;
}

int runTurnsBatch(int input, bool tsv, Output& output, const LineLimits& limits) {
    return runCoilLines(input, kTurnsLines, tsv, output, limits);
}

}  // namespace aircoil::cli
