#include "text/read_number.h"

#include <cmath>
#include <cstdint>
#include <string>

#include <fast_float/fast_float.h>

#include "text/utf8.h"

namespace aircoil {
namespace {

// A character as the number reader sees it.
enum class Kind { Skip, Digit, Point, Plus, Minus, Exponent, Other };

struct Token {
    Kind kind;
    char digit;        // '0'..'9' for Kind::Digit
    std::size_t length;  // bytes taken from the text
};

Token classify(std::string_view text) {
    const std::optional<DecodedChar> decoded = decodeUtf8(text);
    if (!decoded) return {Kind::Other, 0, 1};
    char32_t c = decoded->codePoint;
    if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFF01 - 0x21;  // full-width ASCII block
    if (c == 0x3000) c = ' ';                           // ideographic space
    const std::size_t length = decoded->length;
    if (c >= '0' && c <= '9') return {Kind::Digit, static_cast<char>(c), length};
    switch (c) {
        case ' ': case '\t': case '\n': return {Kind::Skip, 0, length};
        case '.': return {Kind::Point, 0, length};
        case '+': return {Kind::Plus, 0, length};
        case '-': return {Kind::Minus, 0, length};
        case 'E': case 'e': case 'D': case 'd': return {Kind::Exponent, 0, length};
        default: return {Kind::Other, 0, length};
    }
}

// Walks the text token by token, skipping blanks.
class Cursor {
public:
    explicit Cursor(std::string_view text) : rest_(text) { settle(); }
    Kind kind() const { return current_.kind; }
    char digit() const { return current_.digit; }
    void advance() {
        rest_.remove_prefix(current_.length);
        settle();
    }

private:
    void settle() {
        for (;;) {
            if (rest_.empty()) {
                current_ = {Kind::Other, 0, 0};
                return;
            }
            current_ = classify(rest_);
            if (current_.kind != Kind::Skip) return;
            rest_.remove_prefix(current_.length);
        }
    }
    std::string_view rest_;
    Token current_{Kind::Other, 0, 0};
};

// More significant digits than any double needs for correct rounding (halfway points between
// doubles have at most 767); later nonzero digits are folded into one sticky digit.
constexpr std::size_t kKeptDigits = 780;
constexpr std::int64_t kExponentCap = 100'000'000;  // far beyond any double, no overflow

bool readSign(Cursor& cursor) {
    if (cursor.kind() == Kind::Plus || cursor.kind() == Kind::Minus) {
        const bool negative = cursor.kind() == Kind::Minus;
        cursor.advance();
        return negative;
    }
    return false;
}

}  // namespace

double readNumber(std::string_view text) {
    Cursor cursor(text);
    const bool negative = readSign(cursor);

    // value = 0.<significant> x 10^(scale + exponent)
    std::string significant;
    bool sticky = false;
    bool anyDigit = false;
    bool seenPoint = false;
    std::int64_t scale = 0;
    for (;; cursor.advance()) {
        if (cursor.kind() == Kind::Point && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (cursor.kind() != Kind::Digit) break;
        anyDigit = true;
        const char d = cursor.digit();
        if (significant.empty() && d == '0') {
            if (seenPoint) --scale;  // leading zero after the point shifts the value down
            continue;
        }
        if (!seenPoint) ++scale;
        if (significant.size() < kKeptDigits) {
            significant.push_back(d);
        } else if (d != '0') {
            sticky = true;
        }
    }
    if (!anyDigit || significant.empty()) return 0.0;

    std::int64_t exponent = 0;
    if (cursor.kind() == Kind::Exponent) {
        cursor.advance();
        const bool exponentNegative = readSign(cursor);
        for (; cursor.kind() == Kind::Digit; cursor.advance()) {
            if (exponent < kExponentCap) exponent = exponent * 10 + (cursor.digit() - '0');
        }
        if (exponentNegative) exponent = -exponent;
    }

    const std::int64_t decimalExponent = scale + exponent;
    if (decimalExponent > 310) return 0.0;   // beyond the largest double
    if (decimalExponent < -330) return 0.0;  // below the smallest subnormal

    std::string canonical = "0.";
    canonical += significant;
    if (sticky) canonical.push_back('1');
    canonical += 'e';
    canonical += std::to_string(decimalExponent);
    double value = 0.0;
    const auto [end, error] =
        fast_float::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    (void)end;
    if (error != std::errc() || !std::isfinite(value) || value == 0.0) return 0.0;
    return negative ? -value : value;
}

}  // namespace aircoil
