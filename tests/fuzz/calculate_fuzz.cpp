// The Calculate command on any three texts: a refused input never yields text, accepted input
// yields texts of the two patterns' shape, and the length agrees with turns times wire.
#include <cmath>
#include <cstdlib>

#include "commands/calculate_command.h"
#include "fuzz_support.h"
#include "support/number_shape.h"
#include "text/format_number.h"
#include "text/read_number.h"

using namespace aircoil;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [wire, diameter, turns] = fuzz::splitTexts<3>(data, size);
    const CalculateOutcome outcome = CalculateCommand(wire, diameter, turns);
    require(outcome.clearPrintArea);
    const double d = readNumber(wire), b = readNumber(diameter), n = readNumber(turns);
    const bool refused = !(d > 0) || !(b > 0) || !(n > 0);
    if (outcome.kind == CalculateOutcome::Kind::Warning) {
        require(outcome.inductanceText.empty() && outcome.lengthText.empty());
        require(outcome.message == "ゼロ以上再入力" && outcome.repeats == 3);
        return 0;
    }
    require(!refused);
    require(testing_support::hasNumberShape(outcome.inductanceText, kInductancePattern));
    require(testing_support::hasNumberShape(outcome.lengthText, kLengthPattern));
    require(outcome.lengthText == formatNumber(n * d, kLengthPattern));
    for (const std::string* text : {&outcome.inductanceText, &outcome.lengthText}) {
        require(text->find("inf") == std::string::npos && text->find("nan") == std::string::npos);
        require(text->find('-') == std::string::npos);  // positive inputs, positive outputs
    }
    return 0;
}
