#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace aircoil {

// formatNumber writes every value through this many significant decimal digits.
inline constexpr int kSignificantDigits = 15;

// A positive value as significant decimal digits: value = 0.<digits> x 10^pointPosition.
struct DecimalDigits {
    std::array<char, 24> digits{};  // the 15 of a rounded value, or up to 17 of a shortest one
    std::size_t size = 0;
    long pointPosition = 0;

    void push(char digit) { digits[size++] = digit; }
};

// Adds one to the decimal digits [first, first + count); true when it carries out of them
// (all were 9 and are now 0).
bool incrementDigits(char* first, std::size_t count);

// `magnitude` (finite, > 0) correctly rounded to kSignificantDigits digits: the exact path,
// fmt's correctly rounded scientific notation.
DecimalDigits exactDecimalDigits(double magnitude);

// Appends every decimal digit of `whole` (finite, >= 0, a whole number): what fmt writes for
// "{:.0f}", exact also where the double is far above 2^53 ("1e300" has 301 digits).
void appendWholeDigits(std::string& out, double whole);

// The same digits as exactDecimalDigits, most often found from the shortest decimal that
// reads back as `magnitude`, which is several times faster. formatNumber uses this one.
DecimalDigits decimalDigits(double magnitude);

}  // namespace aircoil
