#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace aircoil {

// A placeholder of a line in the layout table ("{turns}") and the text that stands in it.
struct Placeholder {
    std::string_view name;  // with its braces
    std::string_view value;
};

// `line` with each placeholder replaced by its value, read from left to right; other braces
// (and placeholders not given) are copied as they are, and a value is never read again for
// placeholders.
//   filledLine("N = {turns} turns", {{"{turns}", "19"}}) == "N = 19 turns"
std::string filledLine(std::string_view line, std::initializer_list<Placeholder> values);

}  // namespace aircoil
