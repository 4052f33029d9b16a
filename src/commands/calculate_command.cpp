#include "commands/calculate_command.h"

#include <optional>

#include "commands/warning.h"
#include "model/coil_model.h"
#include "text/format_number.h"
#include "text/read_number.h"

namespace aircoil {
namespace {

CalculateOutcome warning() {
    CalculateOutcome outcome;
    outcome.kind = CalculateOutcome::Kind::Warning;
    outcome.message = std::string(kWarningText);
    outcome.repeats = kWarningRepeats;
    return outcome;
}

}  // namespace

CalculateOutcome CalculateCommand(std::string_view textOfText2, std::string_view textOfText1,
                                  std::string_view textOfText4) {
    const double wireDiameter = readNumber(textOfText2);
    const double coilDiameter = readNumber(textOfText1);
    const double turns = readNumber(textOfText4);
    // Zero itself is refused too, although the window's hint speaks of "zero or more".
    if (!(wireDiameter > 0.0) || !(coilDiameter > 0.0) || !(turns > 0.0)) return warning();

    const double length = turns * wireDiameter;  // close-wound: turn against turn
    const std::optional<CoilResult> coil = evaluateCoil(turns, length, coilDiameter);
    if (!coil) return warning();
    std::optional<std::string> inductanceText = formatNumber(coil->microhenries, kInductancePattern);
    std::optional<std::string> lengthText = formatNumber(length, kLengthPattern);
    if (!inductanceText || !lengthText) return warning();

    CalculateOutcome outcome;
    outcome.kind = CalculateOutcome::Kind::Results;
    outcome.inductanceText = std::move(*inductanceText);
    outcome.lengthText = std::move(*lengthText);
    return outcome;
}

}  // namespace aircoil
