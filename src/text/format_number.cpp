#include "text/format_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "text/decimal_digits.h"

namespace aircoil {
namespace {

// round(magnitude x 10^decimals), halves away from zero, where the magnitude is first rounded
// to 15 significant digits: the whole number `lead` followed by `zeros` more zeros (a value
// beyond 15 significant digits ends in zeros). A value that rounds to zero has `lead` 0.
struct Scaled {
    std::uint64_t lead = 0;
    std::size_t zeros = 0;
};

Scaled scaledRounded(const RoundedDecimal& decimal, int decimals) {
    // magnitude x 10^decimals = digits x 10^shift
    const long shift = decimal.pointPosition - kSignificantDigits + decimals;
    if (shift >= 0) return {decimal.digits, static_cast<std::size_t>(shift)};
    if (shift < -kSignificantDigits) return {};  // below half of the last place kept
    const std::uint64_t unit = kPowersOfTen[static_cast<std::size_t>(-shift)];
    return {(decimal.digits + unit / 2) / unit, 0};
}

// The same rounded number straight from the double where that is sure to give it: no value
// where it may not. With y = magnitude x 10^decimals (10^decimals exact, the product within
// half a unit in its last place of the real product y*), rounding the magnitude to 15
// significant digits first moves y* by at most half a unit of its 15th digit, at most
// 5e-15 · y*. So where y* lies further than that from every half (k + 0.5), both roundings
// give its nearest whole number; below 2^52 the fraction y − ⌊y⌋ is exact, and a distance of
// 6e-15 · y from 0.5 covers both bounds. Near a half, or for larger y, the digits decide.
std::optional<std::uint64_t> directlyRounded(double magnitude, int decimals) {
    constexpr int kExactPowers = 22;  // 10^22 is the largest power of ten a double holds exactly
    if (decimals > kExactPowers) return std::nullopt;
    double power = 1.0;
    for (int i = 0; i < decimals; ++i) power *= 10.0;
    const double y = magnitude * power;
    if (!(y < 0x1p52)) return std::nullopt;
    const double whole = std::floor(y);
    const double fraction = y - whole;
    if (!(std::fabs(fraction - 0.5) > 6e-15 * y)) return std::nullopt;
    return static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
}

// A scaled number split at its last `decimals` places: the integer part, `integerLead`
// followed by `integerZeros` zeros, and the fraction, `fraction` written in `fractionPlaces`
// places with zeros in front, its zeros at the end dropped (no places for a zero fraction).
struct Parts {
    std::uint64_t integerLead = 0;
    std::size_t integerZeros = 0;
    std::uint64_t fraction = 0;
    std::size_t fractionPlaces = 0;
};

Parts partsOf(const Scaled& scaled, std::size_t decimals) {
    Parts parts;
    if (scaled.zeros >= decimals) {  // a whole number
        parts.integerLead = scaled.lead;
        parts.integerZeros = scaled.lead == 0 ? 0 : scaled.zeros - decimals;
        return parts;
    }
    // The places of the fraction taken from `lead`; the zeros after them are dropped.
    const std::size_t places = decimals - scaled.zeros;
    if (places < kPowersOfTen.size()) {
        parts.integerLead = scaled.lead / kPowersOfTen[places];
        parts.fraction = scaled.lead % kPowersOfTen[places];
    } else {
        parts.fraction = scaled.lead;
    }
    parts.fractionPlaces = parts.fraction == 0 ? 0 : places;
    while (parts.fraction != 0 && parts.fraction % 10 == 0) {
        parts.fraction /= 10;
        --parts.fractionPlaces;
    }
    return parts;
}

}  // namespace

bool appendFormattedNumber(std::string& out, double value, const NumberPattern& pattern) {
    if (!std::isfinite(value)) return false;
    const double magnitude = std::fabs(value);
    Scaled scaled;
    if (const std::optional<std::uint64_t> direct = directlyRounded(magnitude, pattern.decimals)) {
        scaled.lead = *direct;
    } else {
        scaled = scaledRounded(decimalDigits(magnitude), pattern.decimals);
    }
    const Parts parts = partsOf(scaled, static_cast<std::size_t>(pattern.decimals));
    const bool showsMinus = std::signbit(value) && (parts.integerLead != 0 || parts.fraction != 0);
    // Everything but the pattern's texts and long runs of zeros goes through `text`: a minus,
    // 20 digits, the point, up to kZerosInText zeros and 20 digits.
    constexpr std::size_t kZerosInText = 16;
    std::array<char, 64> text;
    char* next = text.data();
    const auto appendText = [&] {
        out.append(text.data(), static_cast<std::size_t>(next - text.data()));
        next = text.data();
    };
    if (!pattern.prefix.empty()) out.append(pattern.prefix);
    if (showsMinus) *next++ = '-';
    if (parts.integerLead != 0) next = std::to_chars(next, text.end(), parts.integerLead).ptr;
    if (parts.integerZeros != 0) {
        appendText();
        out.append(parts.integerZeros, '0');
    }
    *next++ = '.';
    if (parts.fraction != 0) {
        std::array<char, 20> digits;
        const auto size = static_cast<std::size_t>(
            std::to_chars(digits.begin(), digits.end(), parts.fraction).ptr - digits.begin());
        const std::size_t zerosInFront = parts.fractionPlaces - size;
        if (zerosInFront > kZerosInText) {
            appendText();
            out.append(zerosInFront, '0');
        } else {
            next = std::fill_n(next, zerosInFront, '0');
        }
        next = std::copy_n(digits.begin(), size, next);
    }
    appendText();
    if (!pattern.suffix.empty()) out.append(pattern.suffix);
    return true;
}

std::optional<std::string> formatNumber(double value, const NumberPattern& pattern) {
    std::string text;
    if (!appendFormattedNumber(text, value, pattern)) return std::nullopt;
    return text;
}

}  // namespace aircoil
