#include "text/format_number.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace aircoil {
namespace {

constexpr int kSignificantDigits = 15;

// |value| written as 15 significant digits: value = 0.<digits> x 10^pointPosition.
struct Decimal {
    std::string digits;
    long pointPosition;
};

Decimal toDecimal(double magnitude) {
    // Exactly rounded and independent of the C locale (a Japanese or German desktop must
    // still see a point): "d.dddddddddddddde±x".
    std::array<char, 40> buffer{};
    const auto result = fmt::format_to_n(buffer.data(), buffer.size(), FMT_STRING("{:.{}e}"),
                                         magnitude, kSignificantDigits - 1);
    const std::string_view text(buffer.data(), result.size);
    const std::size_t e = text.find('e');
    Decimal decimal;
    decimal.digits.reserve(kSignificantDigits);
    for (char c : text.substr(0, e)) {
        if (c != '.') decimal.digits.push_back(c);
    }
    long exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    const char* first = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(first, exponentText.data() + exponentText.size(), exponent);
    decimal.pointPosition = exponent + 1;
    return decimal;
}

// Adds one to a string of decimal digits, growing it on carry out.
void increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// round(magnitude x 10^decimals) as decimal digits, halves away from zero.
std::string scaledRounded(const Decimal& decimal, int decimals) {
    const long keep = decimal.pointPosition + decimals;  // digits left of the rounding place
    const long available = static_cast<long>(decimal.digits.size());
    if (keep < 0) return "0";
    if (keep == 0) return decimal.digits.front() >= '5' ? "1" : "0";
    std::string scaled = decimal.digits.substr(0, static_cast<std::size_t>(std::min(keep, available)));
    if (keep > available) {
        scaled.append(static_cast<std::size_t>(keep - available), '0');
    } else if (keep < available && decimal.digits[static_cast<std::size_t>(keep)] >= '5') {
        increment(scaled);
    }
    return scaled;
}

}  // namespace

std::optional<std::string> formatNumber(double value, const NumberPattern& pattern) {
    if (!std::isfinite(value)) return std::nullopt;
    const auto decimals = static_cast<std::size_t>(pattern.decimals);
    std::string scaled = value == 0.0 ? std::string("0")
                                      : scaledRounded(toDecimal(std::fabs(value)), pattern.decimals);
    if (scaled.size() <= decimals) scaled.insert(0, decimals + 1 - scaled.size(), '0');

    std::string integerPart = scaled.substr(0, scaled.size() - decimals);
    std::string fraction = scaled.substr(scaled.size() - decimals);
    const std::size_t firstNonZero = integerPart.find_first_not_of('0');
    integerPart.erase(0, firstNonZero == std::string::npos ? integerPart.size() : firstNonZero);
    const std::size_t lastNonZero = fraction.find_last_not_of('0');
    fraction.erase(lastNonZero == std::string::npos ? 0 : lastNonZero + 1);
    const bool showsMinus = std::signbit(value) && !(integerPart.empty() && fraction.empty());

    std::string text;
    text.reserve(pattern.prefix.size() + integerPart.size() + fraction.size() + 2 +
                 pattern.suffix.size());
    text.append(pattern.prefix);
    if (showsMinus) text.push_back('-');
    text.append(integerPart);
    text.push_back('.');
    text.append(fraction);
    text.append(pattern.suffix);
    return text;
}

}  // namespace aircoil
