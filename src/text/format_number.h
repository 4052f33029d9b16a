#pragma once

#include <optional>
#include <string>

#include "text/number_pattern.h"

namespace aircoil {

// Writes `value` through `pattern`:
//  - the value is first written to 15 significant decimal digits, and that decimal is rounded
//    to the pattern's decimals with halves away from zero (1.005 at two decimals gives 1.01);
//  - every integer digit is written, without grouping; a zero integer part writes none;
//  - the point is always written; trailing zero decimals are dropped, so 20 gives "20." and
//    0 gives ".";
//  - a minus sign stands right before the digits, after the prefix; a value that rounds to
//    zero shows no minus.
// No value for an infinite or NaN input, which has no digits to write.
std::optional<std::string> formatNumber(double value, const NumberPattern& pattern);

// The same text appended to `out`, without a string of its own (for writing many numbers);
// false, with nothing appended, for an infinite or NaN input.
bool appendFormattedNumber(std::string& out, double value, const NumberPattern& pattern);

}  // namespace aircoil
