// decimalDigits finds the 15 significant digits from the shortest decimal where it can and
// falls back to fmt's exactly rounded path where it cannot; both must give the same digits.
// Compared where they could part: halves of the 15th digit, values whose shortest decimal
// has 15 to 17 digits, carries into a new digit, powers of ten, the subnormal border and the
// largest doubles, each with its neighbouring doubles. The exact paths call fmt's digit
// generator directly: they must give what fmt's own "{:.14e}" and "{:.0f}" write.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

#include "support/case_name.h"
#include "text/decimal_digits.h"

namespace aircoil {
namespace {

using testing_support::CaseName;

std::string asText(const DecimalDigits& decimal) {  // "0.<digits>e<pointPosition>"
    return "0." + std::string(decimal.digits.data(), decimal.size) + "e" +
           std::to_string(decimal.pointPosition);
}

std::string hex(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%a", value);
    return buffer;
}

// fmt's "{:.14e}" of `value` in the form of asText.
std::string asFmtWritesIt(double value) {
    const std::string text = fmt::format("{:.{}e}", value, kSignificantDigits - 1);
    const std::size_t e = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, e)) {
        if (c != '.') digits += c;
    }
    return "0." + digits + "e" + std::to_string(std::stol(text.substr(e + 1)) + 1);
}

// Both paths on `value` and on the `reach` doubles either side of it (those still finite
// and above zero).
void expectPathsAgreeAround(double value, int reach) {
    double below = value;
    double above = value;
    for (int step = 0; step < reach; ++step) {
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, std::numeric_limits<double>::infinity());
    }
    for (double x = below; x <= above && std::isfinite(x);
         x = std::nextafter(x, std::numeric_limits<double>::infinity())) {
        if (x <= 0) continue;
        const DecimalDigits exact = exactDecimalDigits(x);
        ASSERT_EQ(exact.size, static_cast<std::size_t>(kSignificantDigits)) << hex(x);
        EXPECT_EQ(asText(exact), asFmtWritesIt(x)) << hex(x);
        EXPECT_EQ(asText(decimalDigits(x)), asText(exact)) << hex(x);
    }
}

struct EdgeCase {
    const char* name;
    double value;
};

void PrintTo(const EdgeCase& c, std::ostream* out) { *out << c.name; }

class DecimalPaths : public testing::TestWithParam<EdgeCase> {};

TEST_P(DecimalPaths, ShortestAndExactAgreeAroundTheValue) {
    expectPathsAgreeAround(GetParam().value, 8);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, DecimalPaths,
    testing::Values(
        EdgeCase{"one", 1.0}, EdgeCase{"decimal_half_of_third_digit", 1.005},
        EdgeCase{"half_of_fifteenth_digit", 0.1234567890123455},
        EdgeCase{"half_of_fifteenth_digit_large", 1234567890123455.0},
        EdgeCase{"half_of_fifteenth_digit_exact_in_binary", 999999999999999.5},
        EdgeCase{"sixteen_digits", 1234567890123456.0}, EdgeCase{"seventeen_digits", 0.1 + 0.2},
        EdgeCase{"seventeen_digits_large", 9007199254740993.0},
        EdgeCase{"nines_carry_to_new_digit", 0.99999999999999995},
        EdgeCase{"nines_below_carry", 0.9999999999999994}, EdgeCase{"power_of_ten_exact", 1e22},
        EdgeCase{"power_of_ten_inexact", 1e23}, EdgeCase{"power_of_ten_small", 1e-5},
        EdgeCase{"power_of_ten_huge", 1e300}, EdgeCase{"power_of_ten_tiny", 1e-300},
        EdgeCase{"smallest_normal", DBL_MIN}, EdgeCase{"subnormal", 1e-310},
        EdgeCase{"smallest_subnormal", std::numeric_limits<double>::denorm_min()},
        EdgeCase{"largest", DBL_MAX}, EdgeCase{"inductance_of_the_example", 13.207520636599641}),
    CaseName());

// Halves of the 15th digit, and the last 16-digit values before a carry, at every decimal
// exponent of a double: the values closest to where rounding the shortest decimal could
// round the other way than the value itself.
TEST(DecimalPaths, HalvesAtEveryExponentAgree) {
    const char* const mantissas[] = {"1.000000000000005", "1.234567890123455", "4.999999999999995",
                                     "9.999999999999995", "9.999999999999999"};
    for (int exponent = -323; exponent <= 308; ++exponent) {
        for (const char* mantissa : mantissas) {
            const std::string text = std::string(mantissa) + "e" + std::to_string(exponent);
            SCOPED_TRACE(text);
            const double value = std::strtod(text.c_str(), nullptr);
            if (!std::isfinite(value) || value <= 0) continue;
            expectPathsAgreeAround(value, 2);
            if (HasFailure()) return;
        }
    }
}

// Every digit of whole doubles as fmt's "{:.0f}" writes them, at every binary exponent up to
// the largest double: a single bit, two bits, all 53 bits and a scattered significand.
TEST(WholeDigits, AsFmtWritesThemAtEveryExponent) {
    std::string digits;
    appendWholeDigits(digits, 0.0);
    EXPECT_EQ(digits, "0");
    for (int exponent = 0; exponent <= 1023; ++exponent) {
        for (const double significand : {1.0, 1.5, 2.0 - 0x1p-52, 1.2345678901234567}) {
            const double whole = std::ldexp(significand, exponent);
            if (whole != std::floor(whole)) continue;
            digits.clear();
            appendWholeDigits(digits, whole);
            ASSERT_EQ(digits, fmt::format("{:.0f}", whole)) << hex(whole);
        }
    }
}

}  // namespace
}  // namespace aircoil
