#pragma once

#include <string_view>

namespace aircoil {

// Reads a number from the beginning of UTF-8 text the way a user types it into a box:
//  - blanks, tabs, line feeds and the ideographic space are skipped wherever they stand;
//  - an optional sign, digits with at most one point, an optional exponent (E, e, D or d, an
//    optional sign, digits); a comma or any other character ends the number, the rest is ignored;
//  - full-width digits, point, plus, minus and exponent letters count as their ASCII forms,
//    because Japanese users often type with the input method switched on;
//  - text without a digit, a number beyond the range of a double, and a number that rounds to
//    zero all read as 0. Radix prefixes such as &H are not numbers.
// The result is the correctly rounded double and never infinite, NaN or negative zero.
// Runs in time linear in the length of the text.
double readNumber(std::string_view text);

// Whether `text` begins with a number as readNumber reads it: after blanks and an optional
// sign, a digit, or a point and a digit. True also for a number that reads as 0 ("0", "1e400");
// false for text that reads as 0 because it holds no number ("", "-", "mm1", "turns").
bool beginsWithNumber(std::string_view text);

// The text that readNumber leaves unread: what follows the number, from its first character
// that is not a blank, or the whole text from its first non-blank when it holds no number.
// Empty when the number is the whole text ("20", " 1 2 ", "1.5e1"); "mm" for "20mm", ",5"
// for "1,5", "abc" for "abc".
std::string_view textAfterNumber(std::string_view text);

}  // namespace aircoil
