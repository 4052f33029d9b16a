#include "cli/run_turns.h"

#include <optional>
#include <string>

#include "commands/turns_table.h"

namespace aircoil::cli {
namespace {

// The answer's line, or none when the target is refused.
std::optional<std::string> turnsRow(const TurnsTexts& texts, bool tsv) {
    const std::optional<TurnsAnswer> answer = solveTurns(texts);
    if (!answer) return std::nullopt;
    return tsv ? turnsRowTsv(*answer) : turnsRowText(readTurnsAnswer(*answer));
}

bool answerTarget(const LineFields& fields, bool tsv, std::string& out) {
    const std::optional<std::string> row = turnsRow({.coilDiameter = fields.texts[0],
                                                     .wireDiameter = fields.texts[1],
                                                     .inductance = fields.texts[2]},
                                                    tsv);
    if (!row) return false;
    out += *row;
    return true;
}

constexpr CoilLineCommand kTurnsLines{
    .fieldNames = "coil diameter, wire diameter, target µH",
    .refusedLine = kTurnsRefusedRow,
    .terminalNote =
        "aircoil turns: reading targets from the terminal, one a line: coil "
        "diameter, wire diameter, target µH. End with Ctrl+D, or give "
        "--coil-diameter, --wire-diameter and --inductance.",
    .answer = answerTarget,
};

}  // namespace

int runTurns(const TurnsTexts& texts, bool tsv, Output& output) {
    const std::optional<std::string> row = turnsRow(texts, tsv);
    if (!row) {
        output.warning();
        return kExitRefused;
    }
    if ((tsv && !output.line(kTurnsTsvHeader)) || !output.line(*row) || !output.flush()) {
        return output.failure();
    }
    return kExitOk;
}

int runTurnsBatch(int input, bool tsv, Output& output, const LineLimits& limits) {
    return runCoilLines(input, kTurnsLines, tsv, output, limits);
}

}  // namespace aircoil::cli
