#include "text/format_number.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string_view>

namespace aircoil {
namespace {

constexpr int kSignificantDigits = 15;
constexpr auto kKept = static_cast<std::size_t>(kSignificantDigits);

// |value| as significant decimal digits: value = 0.<digits> x 10^pointPosition.
struct Decimal {
    std::array<char, 24> digits{};  // the 15 of a rounded value, or up to 17 of a shortest one
    std::size_t size = 0;
    long pointPosition = 0;

    void push(char digit) { digits[size++] = digit; }
};

long exponentOf(std::string_view exponentText) {  // "+300", "-05"
    long exponent = 0;
    const char* first = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(first, exponentText.data() + exponentText.size(), exponent);
    return exponent;
}

// The exact path: |value| correctly rounded to 15 significant digits by fmt.
Decimal exactDecimal(double magnitude) {
    // Exactly rounded and independent of the C locale (a Japanese or German desktop must
    // still see a point): "d.dddddddddddddde±x".
    std::array<char, 40> buffer{};
    const auto result = fmt::format_to_n(buffer.data(), buffer.size(), FMT_STRING("{:.{}e}"),
                                         magnitude, kSignificantDigits - 1);
    const std::string_view text(buffer.data(), result.size);
    const std::size_t e = text.find('e');
    Decimal decimal;
    for (char c : text.substr(0, e)) {
        if (c != '.') decimal.push(c);
    }
    decimal.pointPosition = exponentOf(text.substr(e + 1)) + 1;
    return decimal;
}

// Adds one to the decimal digits [first, first + count); true when it carries out of them
// (all were 9 and are now 0).
bool increment(char* first, std::size_t count) {
    for (std::size_t i = count; i > 0; --i) {
        if (first[i - 1] != '9') {
            ++first[i - 1];
            return false;
        }
        first[i - 1] = '0';
    }
    return true;
}

// The shortest decimal that reads back as `magnitude`, the one fmt writes for "{}", from
// fmt's own Dragonbox (significand x 10^exponent), without writing it as text first.
Decimal shortestDecimal(double magnitude) {
    const auto shortest = fmt::detail::dragonbox::to_decimal(magnitude);
    const fmt::format_int significand(shortest.significand);  // at most 17 digits
    Decimal decimal;
    std::copy_n(significand.data(), significand.size(), decimal.digits.begin());
    decimal.size = significand.size();
    while (decimal.size > 1 && decimal.digits[decimal.size - 1] == '0') --decimal.size;
    decimal.pointPosition = static_cast<long>(significand.size()) + shortest.exponent;
    return decimal;
}

// |value| correctly rounded to 15 significant digits, as exactDecimal gives it, most often
// from the shortest decimal, which is several times faster to find. For a normal double the
// shortest decimal S lies within half an ulp of the value (at most 1.2e-16 of it), while a
// rounding boundary of 15 digits lies more than 5e-16 of the value from every 15-digit
// decimal:
//  - S with at most 15 digits is itself the value rounded to 15 digits;
//  - with 16 or 17 digits, no boundary lies between S and the value (a boundary has 16
//    digits, ending in 5; lying between them it would be a shorter or a closer candidate
//    than S), so rounding S rounds the value the same way; except when S is a boundary
//    itself (16 digits ending in 5), where only the exact path knows the side.
// Subnormal doubles have fewer significant bits: they take the exact path.
Decimal toDecimal(double magnitude) {
    if (magnitude < DBL_MIN) return exactDecimal(magnitude);
    Decimal decimal = shortestDecimal(magnitude);
    if (decimal.size <= kKept) {
        std::fill(decimal.digits.begin() + static_cast<std::ptrdiff_t>(decimal.size),
                  decimal.digits.begin() + static_cast<std::ptrdiff_t>(kKept), '0');
        decimal.size = kKept;
        return decimal;
    }
    if (decimal.size == kKept + 1 && decimal.digits[kKept] == '5') return exactDecimal(magnitude);
    const bool up = decimal.digits[kKept] >= '5';
    decimal.size = kKept;
    if (up && increment(decimal.digits.data(), kKept)) {  // 999... carried into a new digit
        decimal.digits[0] = '1';
        ++decimal.pointPosition;
    }
    return decimal;
}

// round(magnitude x 10^decimals), halves away from zero, as the digits `lead` followed by
// `zeros` more zeros (a value beyond 15 significant digits ends in zeros).
struct Scaled {
    std::array<char, kKept + 1> lead{};
    std::size_t leadSize = 0;
    std::size_t zeros = 0;

    std::size_t size() const { return leadSize + zeros; }
    char operator[](std::size_t i) const { return i < leadSize ? lead[i] : '0'; }
    static Scaled digit(char d) {
        Scaled scaled;
        scaled.lead[0] = d;
        scaled.leadSize = 1;
        return scaled;
    }
};

Scaled scaledRounded(const Decimal& decimal, int decimals) {
    const long keep = decimal.pointPosition + decimals;  // digits left of the rounding place
    const auto available = static_cast<long>(decimal.size);
    if (keep < 0) return Scaled::digit('0');
    if (keep == 0) return Scaled::digit(decimal.digits[0] >= '5' ? '1' : '0');
    Scaled scaled;
    const auto taken = static_cast<std::size_t>(std::min(keep, available));
    std::copy_n(decimal.digits.begin(), taken, scaled.lead.begin() + 1);  // [0] takes a carry
    const bool carry = keep < available && decimal.digits[taken] >= '5' &&
                       increment(scaled.lead.data() + 1, taken);
    if (carry) {
        scaled.lead[0] = '1';
        scaled.leadSize = taken + 1;
    } else {
        std::copy_n(scaled.lead.begin() + 1, taken, scaled.lead.begin());
        scaled.leadSize = taken;
    }
    scaled.zeros = keep > available ? static_cast<std::size_t>(keep - available) : 0;
    return scaled;
}

}  // namespace

bool appendFormattedNumber(std::string& out, double value, const NumberPattern& pattern) {
    if (!std::isfinite(value)) return false;
    const auto decimals = static_cast<std::size_t>(pattern.decimals);
    const Scaled scaled = value == 0.0
                              ? Scaled::digit('0')
                              : scaledRounded(toDecimal(std::fabs(value)), pattern.decimals);
    // The last `decimals` digits are the fraction, with zeros in front where the rounded
    // number has fewer digits; the ones before them the integer part.
    const std::size_t size = scaled.size();
    const std::size_t integerEnd = size > decimals ? size - decimals : 0;
    std::size_t integerBegin = 0;
    while (integerBegin < integerEnd && scaled[integerBegin] == '0') ++integerBegin;
    const auto fractionDigit = [&](std::size_t j) {
        return size + j >= decimals ? scaled[size + j - decimals] : '0';
    };
    std::size_t fractionEnd = decimals;
    while (fractionEnd > 0 && fractionDigit(fractionEnd - 1) == '0') --fractionEnd;
    const bool showsMinus =
        std::signbit(value) && !(integerBegin == integerEnd && fractionEnd == 0);

    const std::size_t start = out.size();
    out.resize(start + pattern.prefix.size() + (showsMinus ? 1 : 0) + (integerEnd - integerBegin) +
               1 + fractionEnd + pattern.suffix.size());
    char* next = std::copy(pattern.prefix.begin(), pattern.prefix.end(), out.data() + start);
    if (showsMinus) *next++ = '-';
    for (std::size_t i = integerBegin; i < integerEnd; ++i) *next++ = scaled[i];
    *next++ = '.';
    for (std::size_t j = 0; j < fractionEnd; ++j) *next++ = fractionDigit(j);
    std::copy(pattern.suffix.begin(), pattern.suffix.end(), next);
    return true;
}

std::optional<std::string> formatNumber(double value, const NumberPattern& pattern) {
    std::string text;
    if (!appendFormattedNumber(text, value, pattern)) return std::nullopt;
    return text;
}

}  // namespace aircoil
