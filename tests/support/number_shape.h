#pragma once

// Checks that a text is one formatNumber can produce for a pattern: the pattern's prefix, an
// optional minus, integer digits without a leading zero, the point, at most `decimals`
// decimal digits without a trailing zero, the pattern's suffix; and never zero with a minus.
// Shared by the fuzz targets and the monkey test.

#include <string_view>

#include "text/number_pattern.h"
#include "text/utf8.h"

namespace aircoil::testing_support {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

inline bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const auto decoded = decodeUtf8(text);
        if (!decoded) return false;
        text.remove_prefix(decoded->length);
    }
    return true;
}

// The number between the pattern's literals, or an empty view when the shape is wrong.
inline std::string_view numberPart(std::string_view text, const NumberPattern& pattern) {
    if (text.size() < pattern.prefix.size() + pattern.suffix.size() + 1) return {};
    if (text.substr(0, pattern.prefix.size()) != pattern.prefix) return {};
    if (text.substr(text.size() - pattern.suffix.size()) != pattern.suffix) return {};
    return text.substr(pattern.prefix.size(),
                       text.size() - pattern.prefix.size() - pattern.suffix.size());
}

inline bool hasNumberShape(std::string_view text, const NumberPattern& pattern) {
    if (!isValidUtf8(text)) return false;
    std::string_view number = numberPart(text, pattern);
    if (number.empty()) return false;
    const bool negative = number.front() == '-';
    if (negative) number.remove_prefix(1);
    const std::size_t point = number.find('.');
    if (point == std::string_view::npos) return false;
    const std::string_view integer = number.substr(0, point);
    const std::string_view fraction = number.substr(point + 1);
    for (char c : integer) {
        if (!isDigit(c)) return false;
    }
    for (char c : fraction) {
        if (!isDigit(c)) return false;
    }
    if (!integer.empty() && integer.front() == '0') return false;
    if (!fraction.empty() && fraction.back() == '0') return false;
    if (fraction.size() > static_cast<std::size_t>(pattern.decimals)) return false;
    if (negative && integer.empty() && fraction.empty()) return false;  // "-." is never written
    return true;
}

}  // namespace aircoil::testing_support
