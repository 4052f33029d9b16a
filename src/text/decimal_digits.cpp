#include "text/decimal_digits.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <type_traits>

// The shortest decimal comes from fmt's Dragonbox, an internal interface of fmt
// (fmt::detail::dragonbox::to_decimal returning decimal_fp<double>), checked with fmt 9.1.
// Another version must be checked again (tests/unit/decimal_digits_test.cpp compares the two
// paths) before the range here is widened.
#if !defined(FMT_VERSION) || FMT_VERSION < 90000 || FMT_VERSION >= 100000
#error "decimal_digits.cpp uses fmt 9's internal dragonbox::to_decimal: check it with this fmt"
#endif

namespace aircoil {
namespace {

using ShortestDecimal = decltype(fmt::detail::dragonbox::to_decimal(0.0));
static_assert(std::is_same_v<ShortestDecimal, fmt::detail::dragonbox::decimal_fp<double>>);
static_assert(std::is_same_v<decltype(ShortestDecimal::significand), std::uint64_t>);
static_assert(std::is_same_v<decltype(ShortestDecimal::exponent), int>);

constexpr auto kKept = static_cast<std::size_t>(kSignificantDigits);

long exponentOf(std::string_view exponentText) {  // "+300", "-05"
    long exponent = 0;
    const char* first = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(first, exponentText.data() + exponentText.size(), exponent);
    return exponent;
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
    // still see a point): "d.dddddddddddddde±x".
    std::array<char, 40> buffer{};
    const auto result = fmt::format_to_n(buffer.data(), buffer.size(), FMT_STRING("{:.{}e}"),
                                         magnitude, kSignificantDigits - 1);
    const std::string_view text(buffer.data(), result.size);
    const std::size_t e = text.find('e');
    DecimalDigits decimal;
    for (char c : text.substr(0, e)) {
        if (c != '.') decimal.push(c);
    }
    decimal.pointPosition = exponentOf(text.substr(e + 1)) + 1;
    return decimal;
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
