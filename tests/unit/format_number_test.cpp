/*
 * formatNumber turns a double into text through a NumberPattern: the pattern's prefix, a minus
 * where one is due, the integer digits, the point, the decimals without their trailing zeros, then
 * the suffix. Table cases fix the shapes, the rounding and the signs on the program's own
 * patterns. Extreme and non-finite values are checked on their own. Random values at every size
 * and near every half are compared with byTheRule, a slower restatement on decimal strings built
 * on exactDecimalDigits. NumberPattern::parse is tested last, on where it finds the digit field.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "support/case_name.h"
#include "text/decimal_digits.h"
#include "text/format_number.h"

namespace aircoil {
namespace {

using testing_support::CaseName;

// expected is the whole text, prefix and suffix included; pattern points at one of the shared
// patterns below, so a case owns nothing.
struct FormatCase {
    const char* name;
    double value;
    const NumberPattern* pattern;
    std::string expected;
};

// One test per FormatCase row; the three suites below each feed it a table.
class FormatTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, WritesThroughThePattern) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatNumber(c.value, *c.pattern), c.expected) << c.value;
}

const NumberPattern* const kL = &kInductancePattern;         // "###.####"
const NumberPattern* const kA = &kLengthPattern;             // "####.##"
const NumberPattern* const kT = &kStepPattern;               // "###.## T"
const NumberPattern* const kR = &kRationalColumnPattern;     // "     ####.###    μＨ"
const NumberPattern* const kG = &kLogarithmicColumnPattern;  // "     ###.##   μＨ"

// Shapes: a zero integer part is written as nothing ("0.5" gives ".5"), the point is written even
// with no fraction, zeros at the end of the fraction are dropped, and the hashes before the point
// set no limit on how many integer digits appear.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FormatTable,
    testing::Values(FormatCase{"integer_length", 20, kA, "20."},
                    FormatCase{"no_leading_zero", 0.5, kA, ".5"},
                    FormatCase{"zero_is_a_point", 0, kA, "."},
                    FormatCase{"trailing_point", 5, kA, "5."},
                    FormatCase{"no_trailing_zeros", 1.5, kA, "1.5"},
                    FormatCase{"inductance_four_decimals", 13.207520636599641, kL, "13.2075"},
                    FormatCase{"inductance_below_one", 0.3210759826204507, kL, ".3211"},
                    FormatCase{"step_integer", 6, kT, "6. T"},
                    FormatCase{"step_two_decimals", 10.25, kT, "10.25 T"},
                    FormatCase{"rational_column", 0.16, kR, "     .16    μＨ"},
                    FormatCase{"rational_column_zero", 0, kR, "     .    μＨ"},
                    FormatCase{"logarithmic_column_zero", 0, kG, "     .   μＨ"},
                    FormatCase{"logarithmic_column", 1.53, kG, "     1.53   μＨ"},
                    FormatCase{"more_integer_digits_than_hashes", 1234.5, kL, "1234.5"},
                    FormatCase{"nine_integer_digits", 123456789, kA, "123456789."}),
    CaseName());

// The value is first rounded to 15 significant digits, then rounded half up at the pattern's
// decimals. 1.005 is stored just below 1.005, but its 15 digits are 100500000000000, so the
// fraction rounds to .01. Likewise 0.99995 at 4 decimals carries through every nine to 1.0000,
// which is written "1.".
INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatTable,
    testing::Values(FormatCase{"carries_into_integer_part", 0.99995, kL,
                               "1."},  // carries into the integer part
                    FormatCase{"just_below_carry", 0.99994999, kL, ".9999"},
                    FormatCase{"carries_to_two_digits", 9.995, kA, "10."},
                    FormatCase{"carries_to_four_digits", 999.9999999, kA, "1000."},
                    FormatCase{"decimal_half_below_in_binary", 1.005, kA,
                               "1.01"},  // a decimal half, just below in binary
                    FormatCase{"another_decimal_half", 2.675, kA, "2.68"},
                    FormatCase{"exact_in_four_decimals", 1.0005, kL, "1.0005"},
                    FormatCase{"half_of_last_decimal_rounds_up", 0.00005, kL, ".0001"},
                    FormatCase{"below_half_of_last_decimal", 0.0000499999, kL, "."},
                    FormatCase{"binary_half_rounds_away", 0.125, kT, ".13 T"},
                    FormatCase{"binary_half_in_column", 0.0625, kR, "     .063    μＨ"},
                    FormatCase{"rational_column_boundary_value", 1.0804882129474886, kR,
                               "     1.08    μＨ"},
                    FormatCase{"sum_of_inexact_decimals", 0.1 + 0.2, kL, ".3"},
                    FormatCase{"tiny_value", 1e-300, kL, "."},
                    FormatCase{"below_half_in_length", 5e-5, kA, "."},
                    FormatCase{"half_in_length", 0.005, kA, ".01"}),
    CaseName());

// The minus goes after the prefix and before the digits. It is dropped whenever nothing but the
// point is left, as for -0.0 and -0.004999. -0.005 rounds away from zero to .01 and so keeps its
// sign.
INSTANTIATE_TEST_SUITE_P(
    Negative, FormatTable,
    testing::Values(FormatCase{"integer", -20, kA, "-20."},
                    FormatCase{"below_one", -0.5, kA, "-.5"},
                    FormatCase{"rounds_away_from_zero", -1.005, kA, "-1.01"},  // away from zero
                    FormatCase{"in_column", -0.16, kR, "     -.16    μＨ"},
                    FormatCase{"step", -6, kT, "-6. T"},
                    FormatCase{"minus_zero_has_no_sign", -0.0, kA, "."},
                    FormatCase{"rounds_to_zero_without_sign", -0.001, kA, "."},
                    FormatCase{"just_below_half_without_sign", -0.004999, kA, "."},
                    FormatCase{"half_keeps_sign", -0.005, kA, "-.01"}),
    CaseName());

// Integer digits past the 15th come out as zeros. 123456789012345678 keeps 123456789012345, the
// next digit 6 rounds that up to ...346, and three zeros follow.
TEST(FormatNumber, HugeValuesWriteEveryIntegerDigit) {
    EXPECT_EQ(formatNumber(1e300, kInductancePattern), "1" + std::string(300, '0') + ".");
    const double largest = std::numeric_limits<double>::max();  // 1.79769313486232e308 at 15 digits
    EXPECT_EQ(formatNumber(largest, kLengthPattern),
              "179769313486232" + std::string(294, '0') + ".");
    EXPECT_EQ(formatNumber(-largest, kRationalColumnPattern),
              "     -179769313486232" + std::string(294, '0') + ".    μＨ");
    EXPECT_EQ(formatNumber(123456789012345678.0, kLengthPattern), "123456789012346000.");
}

// Even the smallest subnormal rounds to zero at four decimals, and its negative loses the sign
// with it.
TEST(FormatNumber, SmallestValuesRoundToZero) {
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::denorm_min(), kInductancePattern), ".");
    EXPECT_EQ(formatNumber(-std::numeric_limits<double>::denorm_min(), kInductancePattern), ".");
}

// A result that tests false means no text; formatNumber gives none for infinities and NaN.
TEST(FormatNumber, NoTextForValuesWithoutDigits) {
    EXPECT_FALSE(formatNumber(std::numeric_limits<double>::infinity(), kLengthPattern));
    EXPECT_FALSE(formatNumber(-std::numeric_limits<double>::infinity(), kLengthPattern));
    EXPECT_FALSE(formatNumber(std::nan(""), kLengthPattern));
}

// The patterns' rule written out with decimal strings: the value's exactly rounded 15
// digits (the exact path), rounded at the pattern's decimals with halves up, every integer
// digit, the point, the fraction without zeros at its end; a minus unless nothing is left.
std::string byTheRule(double value, const NumberPattern& pattern) {
    // Zero skips the digit work and leaves "0", which the steps below turn into the bare point.
    std::string scaled = "0";  // the value x 10^decimals, rounded
    if (value != 0.0) {
        const DecimalDigits exact = exactDecimalDigits(std::fabs(value));
        const std::string digits(exact.digits.data(), exact.size);
        // keep is how many of the 15 digits survive at the pattern's decimals. For 1.005 on kA,
        // pointPosition is 1, keep is 3, and the digits kept are "100".
        const long keep = exact.pointPosition + pattern.decimals;
        // Every digit lies beyond the last decimal. Only keep == 0 can round up: 0.00005 at 4
        // decimals has keep 0 and a leading 5, which gives "1", written ".0001".
        if (keep <= 0) {
            scaled = keep == 0 && digits[0] >= '5' ? "1" : "0";
        } else if (keep >= static_cast<long>(digits.size())) {
            // The decimals reach past the 15 digits, so zeros fill in the missing places. 1e300
            // gets its 300 zeros this way.
            scaled = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
        } else {
            // The leading "0" gives a carry somewhere to land. 0.99995 at 4 decimals keeps
            // "09999", and its fifth digit 5 carries that to "10000". The carry loop stops at the
            // latest on that zero.
            scaled = "0" + digits.substr(0, static_cast<std::size_t>(keep));
            if (digits[static_cast<std::size_t>(keep)] >= '5') {
                std::size_t i = scaled.size() - 1;
                while (scaled[i] == '9') scaled[i--] = '0';
                ++scaled[i];
            }
        }
    }
    const auto decimals = static_cast<std::size_t>(pattern.decimals);
    // Pads with zeros so at least one integer digit sits before the split. "1" at 4 decimals
    // becomes "00001", which splits into "0" and "0001".
    if (scaled.size() < decimals + 1) scaled.insert(0, decimals + 1 - scaled.size(), '0');
    std::string integer = scaled.substr(0, scaled.size() - decimals);
    std::string fraction = scaled.substr(scaled.size() - decimals);
    // All leading zeros go, so a zero integer part is empty rather than "0".
    integer.erase(0, integer.find_first_not_of('0') == std::string::npos
                         ? integer.size()
                         : integer.find_first_not_of('0'));
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // signbit also catches -0.0; the minus is kept only if some digit survived.
    const bool minus = std::signbit(value) && !(integer.empty() && fraction.empty());
    return std::string(pattern.prefix) + (minus ? "-" : "") + integer + "." + fraction +
           std::string(pattern.suffix);
}

// Values of every size, and values at and beside the halves of each pattern's last decimal,
// where rounding to 15 digits first can move a value onto a half (0.12345 is held as
// 0.1234499999999999986...: its 15 digits end in 5, and the pattern rounds that up).
TEST(FormatNumber, FollowsTheRuleForAnyValue) {
    // i % 5 and i % 3 cycle together, so every pattern meets both the random sizes and the halves.
    const NumberPattern* const patterns[] = {kL, kA, kT, kR, kG};
    std::mt19937_64 random(5);
    // Sizes from 10^-14 to 10^22 reach values that round to nothing and integers past 15 digits.
    std::uniform_real_distribution<double> exponent(-14.0, 22.0);
    std::uniform_int_distribution<long> whole(0, 99'999'999);
    for (int i = 0; i < 100000; ++i) {
        const NumberPattern& pattern = *patterns[i % 5];
        double value = std::pow(10.0, exponent(random));
        if (i % 3 == 1) {  // a half of the last decimal, or the double next to one
            // The whole number shifted right by i % 20 varies the number of digits. Adding 0.5 and
            // dividing by 10^decimals puts the value on a half of the last decimal.
            value = (static_cast<double>(whole(random) >> (i % 20)) + 0.5) /
                    std::pow(10.0, pattern.decimals);
            // random() % 7 gives 0 to 6, and each loop runs step - 3 times. Each of the two loops
            // therefore moves 0 to 3 doubles, toward zero and then away from it.
            for (int step = static_cast<int>(random() % 7); step > 3; --step) {
                value = std::nextafter(value, 0.0);
            }
            for (int step = static_cast<int>(random() % 7); step > 3; --step) {
                value = std::nextafter(value, 1e300);
            }
        }
        if (i % 2 == 1) value = -value;
        ASSERT_EQ(formatNumber(value, pattern), byTheRule(value, pattern))
            << std::hexfloat << value;
    }
}

// Scaled numbers of up to 20 decimals are laid out in one buffer, others digit group by digit
// group: every count of decimals on either side of that, against the rule.
TEST(FormatNumber, FollowsTheRuleAtEveryCountOfDecimals) {
    std::mt19937_64 random(31);
    std::uniform_real_distribution<double> exponent(-26.0, 20.0);
    // Decimal counts 0 to 24 cross the 20-decimal limit named above. Exponents down to -26 give
    // values below the last decimal at every count.
    for (int decimals = 0; decimals <= 24; ++decimals) {
        // Built directly, not parsed, so the count of decimals can go past any of the program's
        // patterns.
        const NumberPattern pattern{.prefix = "<", .suffix = " T", .decimals = decimals};
        for (int i = 0; i < 4000; ++i) {
            double value = std::pow(10.0, exponent(random));
            if (i % 2 == 1) value = -value;
            ASSERT_EQ(formatNumber(value, pattern), byTheRule(value, pattern))
                << decimals << " decimals, " << std::hexfloat << value;
        }
    }
}

// prefix, suffix and decimals are only compared when valid is true.
struct PatternCase {
    const char* name;
    const char* text;
    bool valid;
    const char* prefix;
    const char* suffix;
    int decimals;
};

class PatternParse : public testing::TestWithParam<PatternCase> {};

TEST_P(PatternParse, FindsTheDigitField) {
    const PatternCase& c = GetParam();
    const auto pattern = NumberPattern::parse(c.text);
    ASSERT_EQ(pattern.has_value(), c.valid) << c.text;
    if (!c.valid) return;
    EXPECT_EQ(pattern->prefix, c.prefix);
    EXPECT_EQ(pattern->suffix, c.suffix);
    EXPECT_EQ(pattern->decimals, c.decimals);
}

// The field begins at the first hash, which needs at least one hash before the point and nothing
// else between. The hashes right after the point count as decimals, and anything from the first
// other character on is suffix: "x#.#y#" keeps "y#" whole as the suffix.
INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternParse,
    testing::Values(PatternCase{"inductance", "###.####", true, "", "", 4},
                    PatternCase{"step_with_suffix", "###.## T", true, "", " T", 2},
                    PatternCase{"column_with_prefix_and_suffix", "     ####.###    μＨ", true,
                                "     ", "    μＨ", 3},
                    PatternCase{"no_decimals", "#.", true, "", "", 0},
                    PatternCase{"hash_in_suffix", "x#.#y#", true, "x", "y#", 1},
                    PatternCase{"empty", "", false, "", "", 0},
                    PatternCase{"no_hashes", "no digits", false, "", "", 0},
                    PatternCase{"no_point", "###", false, "", "", 0},
                    PatternCase{"no_integer_hash", ".##", false, "", "", 0},
                    PatternCase{"blank_before_point", "## .#", false, "", "", 0}),
    CaseName());

// With no decimals the value rounds to a whole number, halves away from zero: 2.5 gives "3." and
// -0.5 gives "-1.", while 0.4 gives only the point.
TEST(FormatNumber, PatternWithoutDecimals) {
    const auto pattern = NumberPattern::parse("<#.>");
    ASSERT_TRUE(pattern);
    EXPECT_EQ(formatNumber(2.5, *pattern), "<3.>");
    EXPECT_EQ(formatNumber(0.4, *pattern), "<.>");
    EXPECT_EQ(formatNumber(-0.5, *pattern), "<-1.>");
}

}  // namespace
}  // namespace aircoil
