#include "commands/calculate_command.h"

#include "model/coil_model.h"
#include "text/format_number.h"
#include "text/read_number.h"

namespace aircoil {

std::optional<CoilValues> calculateCoil(const CoilTexts& coil) {
    const double wireDiameter = readNumber(coil.wireDiameter);
    const double coilDiameter = readNumber(coil.coilDiameter);
    const double turns = readNumber(coil.turns);
    // Zero itself is refused too, although the window's hint speaks of "zero or more".
    if (!(wireDiameter > 0.0) || !(coilDiameter > 0.0) || !(turns > 0.0)) return std::nullopt;

    return closeWoundCoil(coilDiameter, wireDiameter, turns);
}

std::optional<CoilValues> closeWoundCoil(double coilDiameter, double wireDiameter, double turns) {
    const double length = turns * wireDiameter;  // close-wound: turn against turn
    const std::optional<CoilResult> result = evaluateCoil(turns, length, coilDiameter);
    if (!result) return std::nullopt;
    return CoilValues{.length = length, .microhenries = result->microhenries};
}

CalculateOutcome CalculateCommand(const CoilTexts& coil) {
    const std::optional<CoilValues> values = calculateCoil(coil);
    if (!values) return std::nullopt;
    // The model returns finite values only, and every finite value has a text.
    return CoilReadout{.inductance = *formatNumber(values->microhenries, kInductancePattern),
                       .length = *formatNumber(values->length, kLengthPattern)};
}

}  // namespace aircoil
