#include "text/read_number.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <fast_float/fast_float.h>

#include "text/utf8.h"

namespace aircoil {
namespace {

// A character as the number reader sees it.
enum class Kind { Skip, Digit, Point, Plus, Minus, Exponent, Other };

struct Token {
    Kind kind;
    char digit;          // '0'..'9' for Kind::Digit
    std::size_t length;  // bytes taken from the text
};

Token classify(std::string_view text) {
    const std::optional<DecodedChar> decoded = decodeUtf8(text);
    if (!decoded) return {Kind::Other, 0, 1};
    char32_t c = decoded->codePoint;
    if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFF01 - 0x21;  // full-width ASCII block
    if (c == 0x3000) c = ' ';                            // ideographic space
    const std::size_t length = decoded->length;
    if (c >= '0' && c <= '9') return {Kind::Digit, static_cast<char>(c), length};
    switch (c) {
        case ' ':
        case '\t':
        case '\n': return {Kind::Skip, 0, length};
        case '.': return {Kind::Point, 0, length};
        case '+': return {Kind::Plus, 0, length};
        case '-': return {Kind::Minus, 0, length};
        case 'E':
        case 'e':
        case 'D':
        case 'd': return {Kind::Exponent, 0, length};
        default: return {Kind::Other, 0, length};
    }
}

// Walks the text token by token, skipping blanks.
class Cursor {
public:
    explicit Cursor(std::string_view text) : rest_(text) { settle(); }
    Kind kind() const { return current_.kind; }
    // The text from the current character on (blanks before it skipped).
    std::string_view rest() const { return rest_; }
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

// The digits of a number and where its point stands: value = 0.<significant> x 10^scale,
// with a 1 appended to the digits when sticky (nonzero digits beyond the kept ones).
struct Mantissa {
    std::string significant;  // without leading zeros; empty when the value is zero
    bool sticky = false;
    std::int64_t scale = 0;
};

// Digits with at most one point; stops at the first character that is neither.
Mantissa readMantissa(Cursor& cursor) {
    Mantissa m;
    bool seenPoint = false;
    for (;; cursor.advance()) {
        if (cursor.kind() == Kind::Point && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (cursor.kind() != Kind::Digit) return m;
        const char d = cursor.digit();
        if (m.significant.empty() && d == '0') {
            if (seenPoint) --m.scale;  // leading zero after the point shifts the value down
            continue;
        }
        if (!seenPoint) ++m.scale;
        if (m.significant.size() < kKeptDigits) {
            m.significant.push_back(d);
        } else if (d != '0') {
            m.sticky = true;
        }
    }
}

// An optional exponent: a letter, an optional sign, digits (none reads as 0). Its size is
// capped far beyond the range of a double.
std::int64_t readExponent(Cursor& cursor) {
    if (cursor.kind() != Kind::Exponent) return 0;
    cursor.advance();
    const bool negative = readSign(cursor);
    std::int64_t exponent = 0;
    for (; cursor.kind() == Kind::Digit; cursor.advance()) {
        if (exponent < kExponentCap) exponent = exponent * 10 + (cursor.digit() - '0');
    }
    return negative ? -exponent : exponent;
}

// The correctly rounded magnitude of 0.<digits> x 10^(scale + exponent), or no value when it
// lies beyond the largest double or rounds to zero.
std::optional<double> toMagnitude(const Mantissa& m, std::int64_t exponent) {
    const std::int64_t decimalExponent = m.scale + exponent;
    if (decimalExponent > 310) return std::nullopt;   // beyond the largest double
    if (decimalExponent < -330) return std::nullopt;  // below the smallest subnormal

    std::string canonical = "0.";
    canonical += m.significant;
    if (m.sticky) canonical.push_back('1');
    canonical += 'e';
    canonical += std::to_string(decimalExponent);
    double value = 0.0;
    const auto [end, error] =
        fast_float::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    (void)end;
    if (error != std::errc() || !std::isfinite(value) || value == 0.0) return std::nullopt;
    return value;
}

// The general reader: any text, token by token. Out of line, so that readNumber's common case
// keeps a small frame.
[[gnu::noinline]] double readAnyNumber(std::string_view text) {
    Cursor cursor(text);
    const bool negative = readSign(cursor);
    const Mantissa mantissa = readMantissa(cursor);
    if (mantissa.significant.empty()) return 0.0;
    const std::optional<double> magnitude = toMagnitude(mantissa, readExponent(cursor));
    if (!magnitude) return 0.0;
    return negative ? -*magnitude : *magnitude;
}

// The common case without tokens: a short decimal such as "20", "0.5", "1.5e1" or "２０mm" is
// read exactly from one integer and one power of ten. Anything else gives no value here and
// goes to the general reader.

// Every power of ten up to 10^22 is a double exactly.
constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::int64_t kLargestExactPower = 22;
constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;  // and every integer below
constexpr int kShortDigits = 19;  // significant digits that always fit a std::uint64_t
constexpr int kShortExponentDigits = 3;
// One multiplication or division of two exact doubles is then correctly rounded.
constexpr bool kDoubleArithmetic = FLT_EVAL_METHOD == 0;

// The byte at text[i], or NUL past the end: both end a number, so the reader below treats
// them alike.
char byteAt(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A full-width digit U+FF10..U+FF19 is EF BC 90..99 in UTF-8.
bool isFullWidthDigitAt(std::string_view text, std::size_t i) {
    return byteAt(text, i) == '\xef' && byteAt(text, i + 1) == '\xbc' &&
           byteAt(text, i + 2) >= '\x90' && byteAt(text, i + 2) <= '\x99';
}

// A short decimal as read so far: value = digits x 10^exponent; `next` is the byte after it.
struct ShortDecimal {
    std::uint64_t digits = 0;
    std::int64_t exponent = 0;
    std::size_t next = 0;
};

// Digits (ASCII or full-width) with at most one point, from text[start]; no value if there is
// no digit or more than kShortDigits significant ones.
std::optional<ShortDecimal> readShortMantissa(std::string_view text, std::size_t start) {
    ShortDecimal d{.next = start};
    int significantDigits = 0;
    bool anyDigit = false;
    bool seenPoint = false;
    const std::size_t size = text.size();
    while (d.next < size) {
        // An ASCII digit as the unsigned difference below 10; anything else wraps above it.
        auto digit = static_cast<std::uint64_t>(static_cast<unsigned char>(text[d.next]) -
                                                static_cast<unsigned char>('0'));
        if (digit < 10) {
            d.next += 1;
        } else if (text[d.next] == '.' && !seenPoint) {
            seenPoint = true;
            d.next += 1;
            continue;
        } else if (isFullWidthDigitAt(text, d.next)) {
            digit = static_cast<std::uint64_t>(text[d.next + 2] - '\x90');
            d.next += 3;
        } else {
            break;
        }
        anyDigit = true;
        if (seenPoint) --d.exponent;
        if (d.digits == 0 && digit == 0) continue;  // a leading zero
        if (++significantDigits > kShortDigits) return std::nullopt;
        d.digits = d.digits * 10 + digit;
    }
    if (!anyDigit) return std::nullopt;
    return d;
}

// An optional ASCII exponent after the mantissa, added to its exponent; no value if it has more
// than kShortExponentDigits digits.
std::optional<ShortDecimal> readShortExponent(std::string_view text, ShortDecimal d) {
    const char letter = byteAt(text, d.next);
    if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') return d;
    ++d.next;
    const bool negative = byteAt(text, d.next) == '-';
    if (negative || byteAt(text, d.next) == '+') ++d.next;
    std::int64_t written = 0;
    for (int count = 0; isAsciiDigit(byteAt(text, d.next)); ++d.next) {
        if (++count > kShortExponentDigits) return std::nullopt;
        written = written * 10 + (text[d.next] - '0');
    }
    d.exponent += negative ? -written : written;
    return d;
}

// The number has ended only at the end of the text or at an ASCII character other than a
// blank; after a blank or a non-ASCII character it may go on.
bool endsNumber(char c) {
    return static_cast<unsigned char>(c) < 0x80 && c != ' ' && c != '\t' && c != '\n';
}

// The correctly rounded magnitude of digits x 10^exponent where one operation of two exact
// doubles gives it; no value elsewhere.
std::optional<double> exactMagnitude(const ShortDecimal& d) {
    if (d.digits == 0) return 0.0;  // zero whatever its exponent
    if (d.digits > kLargestExactInteger || d.exponent > kLargestExactPower ||
        d.exponent < -kLargestExactPower) {
        return std::nullopt;
    }
    const auto mantissa = static_cast<double>(d.digits);
    const double power =
        kExactPowersOfTen[static_cast<std::size_t>(d.exponent < 0 ? -d.exponent : d.exponent)];
    return d.exponent < 0 ? mantissa / power : mantissa * power;
}

std::optional<double> readShortDecimal(std::string_view text) {
    if (!kDoubleArithmetic) return std::nullopt;
    const bool negative = byteAt(text, 0) == '-';
    const std::size_t start = (negative || byteAt(text, 0) == '+') ? 1 : 0;
    std::optional<ShortDecimal> decimal = readShortMantissa(text, start);
    if (decimal) decimal = readShortExponent(text, *decimal);
    if (!decimal || !endsNumber(byteAt(text, decimal->next))) return std::nullopt;
    const std::optional<double> magnitude = exactMagnitude(*decimal);
    if (!magnitude || *magnitude == 0.0) return magnitude;  // zero never takes the sign
    return negative ? -*magnitude : *magnitude;
}

}  // namespace

double readNumber(std::string_view text) {
    if (const std::optional<double> value = readShortDecimal(text)) return *value;
    return readAnyNumber(text);
}

bool beginsWithNumber(std::string_view text) {
    Cursor cursor(text);
    readSign(cursor);
    if (cursor.kind() == Kind::Point) cursor.advance();
    return cursor.kind() == Kind::Digit;  // where readMantissa would read its first digit
}

namespace {

// Whether the whole text is one number in ASCII without blanks ("20", "-0.5", "1.5e-3", "2e"):
// an optional sign, digits with at most one point (one digit at least), and an optional exponent
// letter, sign and digits. The cursor below reads such a text to its end, so nothing is left;
// anything else (blanks, full-width characters, text after the number) goes to the cursor.
bool isWholeAsciiNumber(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    if (at != end && (*at == '+' || *at == '-')) ++at;
    bool anyDigit = false;
    bool seenPoint = false;
    for (; at != end; ++at) {
        if (isAsciiDigit(*at)) {
            anyDigit = true;
        } else if (*at == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return false;
    if (at != end && (*at == 'E' || *at == 'e' || *at == 'D' || *at == 'd')) {
        ++at;
        if (at != end && (*at == '+' || *at == '-')) ++at;
        while (at != end && isAsciiDigit(*at)) ++at;
    }
    return at == end;
}

// textAfterNumber for any text, token by token; out of line, as readAnyNumber.
[[gnu::noinline]] std::string_view textAfterAnyNumber(std::string_view text) {
    Cursor cursor(text);
    const std::string_view start = cursor.rest();
    readSign(cursor);
    const Mantissa mantissa = readMantissa(cursor);
    if (mantissa.significant.empty() && !beginsWithNumber(text)) return start;
    readExponent(cursor);
    return cursor.rest();
}

}  // namespace

std::string_view textAfterNumber(std::string_view text) {
    if (isWholeAsciiNumber(text)) return text.substr(text.size());
    return textAfterAnyNumber(text);
}

}  // namespace aircoil
