#include "text/format_number.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "text/decimal_digits.h"

namespace aircoil {
namespace {

constexpr auto kKept = static_cast<std::size_t>(kSignificantDigits);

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

Scaled scaledRounded(const DecimalDigits& decimal, int decimals) {
    const long keep = decimal.pointPosition + decimals;  // digits left of the rounding place
    const auto available = static_cast<long>(decimal.size);
    if (keep < 0) return Scaled::digit('0');
    if (keep == 0) return Scaled::digit(decimal.digits[0] >= '5' ? '1' : '0');
    Scaled scaled;
    const auto taken = static_cast<std::size_t>(std::min(keep, available));
    std::copy_n(decimal.digits.begin(), taken, scaled.lead.begin() + 1);  // [0] takes a carry
    const bool carry = keep < available && decimal.digits[taken] >= '5' &&
                       incrementDigits(scaled.lead.data() + 1, taken);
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
                              : scaledRounded(decimalDigits(std::fabs(value)), pattern.decimals);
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
