#include "text/decimal_digits.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <string>
#include <type_traits>

// The digits come from fmt's own generators, internal interfaces of fmt checked with fmt 9.1:
// the shortest decimal from its Dragonbox (fmt::detail::dragonbox::to_decimal returning
// decimal_fp<double>), the exactly rounded ones from the generator its "{:.14e}" and "{:.0f}"
// write through (fmt::detail::format_float). Called directly, they give the digits without
// the text around them, and without the rest of fmt's formatter for floating point (its
// hexadecimal form goes through snprintf, whose code the page's WebAssembly core would carry).
// Another version must be checked again (tests/unit/decimal_digits_test.cpp compares the paths
// with each other and with fmt's own formatting) before the range here is widened.
#if !defined(FMT_VERSION) || FMT_VERSION < 90000 || FMT_VERSION >= 100000
#error "decimal_digits.cpp uses fmt 9's internal digit generators: check them with this fmt"
#endif

namespace aircoil {
namespace {

using ShortestDecimal = decltype(fmt::detail::dragonbox::to_decimal(0.0));
static_assert(std::is_same_v<ShortestDecimal, fmt::detail::dragonbox::decimal_fp<double>>);
static_assert(std::is_same_v<decltype(ShortestDecimal::significand), std::uint64_t>);
static_assert(std::is_same_v<decltype(ShortestDecimal::exponent), int>);
using FloatSpecs = fmt::detail::float_specs;
using FloatFormat = fmt::detail::float_format;
static_assert(std::is_same_v<decltype(&fmt::detail::format_float<double>),
                             int (*)(double, int, FloatSpecs, fmt::detail::buffer<char>&)>);

constexpr auto kKept = static_cast<std::size_t>(kSignificantDigits);

// The exactly rounded digits of `value` (finite, >= 0) that fmt writes with the format and
// precision of a format string ("{:.14e}": exp and 15 digits, one more than written after the
// point; "{:.0f}": fixed and 0), into `digits`; answers the power of ten of the last digit.
// As fmt's formatter calls it: its trailing zeros kept in the scientific form (the formatter
// keeps them where a precision is given), never removed from the fixed one.
int exactDigits(double value, FloatFormat format, int precision, fmt::memory_buffer& digits) {
    FloatSpecs specs{};
    specs.format = format;
    specs.showpoint = format == FloatFormat::exp;
    return fmt::detail::format_float(value, precision, specs, digits);
}

// The shortest decimal that reads back as `magnitude`, the one fmt writes for "{}", from
// fmt's own Dragonbox (significand x 10^exponent), without writing it as text first.
DecimalDigits shortestDecimal(double magnitude) {
    const ShortestDecimal shortest = fmt::detail::dragonbox::to_decimal(magnitude);
    const fmt::format_int significand(shortest.significand);  // at most 17 digits
    DecimalDigits decimal;
    std::copy_n(significand.data(), significand.size(), decimal.digits.begin());
    decimal.size = significand.size();
    while (decimal.size > 1 && decimal.digits[decimal.size - 1] == '0') --decimal.size;
    decimal.pointPosition = static_cast<long>(significand.size()) + shortest.exponent;
    return decimal;
}

}  // namespace

bool incrementDigits(char* first, std::size_t count) {
    for (std::size_t i = count; i > 0; --i) {
        if (first[i - 1] != '9') {
            ++first[i - 1];
            return false;
        }
        first[i - 1] = '0';
    }
    return true;
}

DecimalDigits exactDecimalDigits(double magnitude) {
    // Exactly rounded and independent of the C locale (a Japanese or German desktop must
    // still see a point): the digits of "d.dddddddddddddde±x", as fmt writes them.
    fmt::memory_buffer digits;
    const int lastExponent = exactDigits(magnitude, FloatFormat::exp, kSignificantDigits, digits);
    DecimalDigits decimal;
    for (const char digit : digits) decimal.push(digit);
    decimal.pointPosition = lastExponent + static_cast<long>(digits.size());
    while (decimal.size < kKept) decimal.push('0');  // the zeros "{:.14e}" writes after them
    return decimal;
}

void appendWholeDigits(std::string& out, double whole) {
    fmt::memory_buffer digits;
    const int lastExponent = exactDigits(whole, FloatFormat::fixed, 0, digits);
    out.append(digits.data(), digits.size());
    out.append(static_cast<std::size_t>(std::max(lastExponent, 0)), '0');
}

// For a normal double the shortest decimal S lies within half an ulp of the value (at most
// 1.2e-16 of it), while a rounding boundary of 15 digits lies more than 5e-16 of the value
// from every 15-digit decimal:
//  - S with at most 15 digits is itself the value rounded to 15 digits;
//  - with 16 or 17 digits, no boundary lies between S and the value (a boundary has 16
//    digits, ending in 5; lying between them it would be a shorter or a closer candidate
//    than S), so rounding S rounds the value the same way; except when S is a boundary
//    itself (16 digits ending in 5), where only the exact path knows the side.
// Subnormal doubles have fewer significant bits: they take the exact path.
DecimalDigits decimalDigits(double magnitude) {
    if (magnitude < DBL_MIN) return exactDecimalDigits(magnitude);
    DecimalDigits decimal = shortestDecimal(magnitude);
    if (decimal.size <= kKept) {
        std::fill(decimal.digits.begin() + static_cast<std::ptrdiff_t>(decimal.size),
                  decimal.digits.begin() + static_cast<std::ptrdiff_t>(kKept), '0');
        decimal.size = kKept;
        return decimal;
    }
    if (decimal.size == kKept + 1 && decimal.digits[kKept] == '5') {
        return exactDecimalDigits(magnitude);
    }
    const bool up = decimal.digits[kKept] >= '5';
    decimal.size = kKept;
    if (up && incrementDigits(decimal.digits.data(), kKept)) {  // 999... carried into a new digit
        decimal.digits[0] = '1';
        ++decimal.pointPosition;
    }
    return decimal;
}

}  // namespace aircoil
