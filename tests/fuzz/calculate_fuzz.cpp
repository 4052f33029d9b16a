// The Calculate command on any three texts: a refused input never yields text, accepted input
// yields texts of the two patterns' shape, and the length agrees with turns times wire.

#include "commands/calculate_command.h"
#include "fuzz_support.h"
#include "support/number_shape.h"
#include "text/format_number.h"
#include "text/read_number.h"

using namespace aircoil;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [wire, diameter, turns] = fuzz::splitTexts<3>(data, size);
    const CalculateOutcome outcome =
        CalculateCommand({.coilDiameter = diameter, .wireDiameter = wire, .turns = turns});
    const double d = readNumber(wire), b = readNumber(diameter), n = readNumber(turns);
    const bool refused = !(d > 0) || !(b > 0) || !(n > 0);
    if (!outcome) return 0;
    require(!refused);
    require(testing_support::hasNumberShape(outcome->inductance, kInductancePattern));
    require(testing_support::hasNumberShape(outcome->length, kLengthPattern));
    require(outcome->length == formatNumber(n * d, kLengthPattern));
    for (const std::string* text : {&outcome->inductance, &outcome->length}) {
        require(text->find("inf") == std::string::npos && text->find("nan") == std::string::npos);
        require(text->find('-') == std::string::npos);  // positive inputs, positive outputs
    }
    return 0;
}
