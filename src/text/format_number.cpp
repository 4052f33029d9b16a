#include "text/format_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "text/decimal_digits.h"
#include "text/digit_text.h"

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
    // 10^0 to 10^22, every power of ten a double holds exactly.
    static constexpr std::array<double, 23> kExactPowers = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (decimals < 0 || static_cast<std::size_t>(decimals) >= kExactPowers.size()) {
        return std::nullopt;
    }
    const double y = magnitude * kExactPowers[static_cast<std::size_t>(decimals)];
    if (!(y < 0x1p52)) return std::nullopt;
    // y >= 0 and below 2^52: the conversion truncates, which is ⌊y⌋, and exactly.
    const auto whole = static_cast<std::int64_t>(y);
    const double fraction = y - static_cast<double>(whole);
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

// The text of a scaled number without zeros after its digits, `lead` at `decimals` places
// (at most kMostDigits), laid out in one buffer: the digits of `lead` with zeros in front of
// them up to the places of the fraction, the fraction moved one place to the right for the
// point, its zeros at its end dropped. The same text as the general path below.
void appendScaled(std::string& out, std::uint64_t lead, std::size_t decimals, bool negative,
                  const NumberPattern& pattern) {
    // kMostDigits digits, or a minus and "." before the fraction's places; after them room
    // for the fraction's move, which always moves kMostDigits bytes (a move of a known size
    // takes no loop).
    std::array<char, 2 * kMostDigits + 4> text;
    char* const fraction = text.data() + kMostDigits + 2;  // where the fraction's places begin
    char* const end = fraction + decimals;
    char* first = fraction;
    char* last = fraction + 1;  // a value that rounds to zero: the point alone, no minus
    if (lead != 0) {
        first = writeDigitsBefore(end, lead);
        while (first > fraction) *--first = '0';
        last = end;
        while (last > fraction && last[-1] == '0') --last;
        std::memmove(fraction + 1, fraction, kMostDigits);
        ++last;
        if (negative) *--first = '-';
    }
    *fraction = '.';
    if (!pattern.prefix.empty()) out.append(pattern.prefix);
    out.append(first, static_cast<std::size_t>(last - first));
    if (!pattern.suffix.empty()) out.append(pattern.suffix);
}

// The text of any scaled number, in parts: long runs of zeros (values far beyond 15 digits,
// or far more decimals than a buffer holds) are appended without a buffer of their size. Out
// of line, so that the common case above keeps a small frame.
[[gnu::noinline]] void appendScaledInParts(std::string& out, const Scaled& scaled, bool negative,
                                           const NumberPattern& pattern) {
    const Parts parts = partsOf(scaled, static_cast<std::size_t>(pattern.decimals));
    const bool showsMinus = negative && (parts.integerLead != 0 || parts.fraction != 0);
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
    if (scaled.zeros == 0 && static_cast<std::size_t>(pattern.decimals) <= kMostDigits) {
        appendScaled(out, scaled.lead, static_cast<std::size_t>(pattern.decimals),
                     std::signbit(value), pattern);
    } else {
        appendScaledInParts(out, scaled, std::signbit(value), pattern);
    }
    return true;
}

std::optional<std::string> formatNumber(double value, const NumberPattern& pattern) {
    std::string text;
    if (!appendFormattedNumber(text, value, pattern)) return std::nullopt;
    return text;
}

}  // namespace aircoil
