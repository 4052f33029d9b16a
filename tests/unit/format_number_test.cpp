#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "text/format_number.h"

namespace aircoil {
namespace {

struct FormatCase {
    double value;
    const NumberPattern* pattern;
    std::string expected;
};

class FormatTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, WritesThroughThePattern) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatNumber(c.value, *c.pattern), c.expected) << c.value;
}

const NumberPattern* const kL = &kInductancePattern;     // "###.####"
const NumberPattern* const kA = &kLengthPattern;         // "####.##"
const NumberPattern* const kT = &kStepPattern;           // "###.## T"
const NumberPattern* const kR = &kRationalColumnPattern;     // "     ####.###    μＨ"
const NumberPattern* const kG = &kLogarithmicColumnPattern;  // "     ###.##   μＨ"

INSTANTIATE_TEST_SUITE_P(
    Shapes, FormatTable,
    testing::Values(FormatCase{20, kA, "20."}, FormatCase{0.5, kA, ".5"}, FormatCase{0, kA, "."},
                    FormatCase{5, kA, "5."}, FormatCase{1.5, kA, "1.5"},
                    FormatCase{13.207520636599641, kL, "13.2075"},
                    FormatCase{0.3210759826204507, kL, ".3211"},
                    FormatCase{6, kT, "6. T"}, FormatCase{10.25, kT, "10.25 T"},
                    FormatCase{0.16, kR, "     .16    μＨ"}, FormatCase{0, kR, "     .    μＨ"},
                    FormatCase{0, kG, "     .   μＨ"}, FormatCase{1.53, kG, "     1.53   μＨ"},
                    FormatCase{1234.5, kL, "1234.5"}, FormatCase{123456789, kA, "123456789."}));

INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatTable,
    testing::Values(FormatCase{0.99995, kL, "1."},       // carries into the integer part
                    FormatCase{0.99994999, kL, ".9999"},
                    FormatCase{9.995, kA, "10."}, FormatCase{999.9999999, kA, "1000."},
                    FormatCase{1.005, kA, "1.01"},      // a decimal half, just below in binary
                    FormatCase{2.675, kA, "2.68"}, FormatCase{1.0005, kL, "1.0005"},
                    FormatCase{0.00005, kL, ".0001"}, FormatCase{0.0000499999, kL, "."},
                    FormatCase{0.125, kT, ".13 T"}, FormatCase{0.0625, kR, "     .063    μＨ"},
                    FormatCase{1.0804882129474886, kR, "     1.08    μＨ"},
                    FormatCase{0.1 + 0.2, kL, ".3"}, FormatCase{1e-300, kL, "."},
                    FormatCase{5e-5, kA, "."}, FormatCase{0.005, kA, ".01"}));

INSTANTIATE_TEST_SUITE_P(
    Negative, FormatTable,
    testing::Values(FormatCase{-20, kA, "-20."}, FormatCase{-0.5, kA, "-.5"},
                    FormatCase{-1.005, kA, "-1.01"},  // away from zero
                    FormatCase{-0.16, kR, "     -.16    μＨ"}, FormatCase{-6, kT, "-6. T"},
                    FormatCase{-0.0, kA, "."}, FormatCase{-0.001, kA, "."},
                    FormatCase{-0.004999, kA, "."}, FormatCase{-0.005, kA, "-.01"}));

TEST(FormatNumber, HugeValuesWriteEveryIntegerDigit) {
    EXPECT_EQ(formatNumber(1e300, kInductancePattern), "1" + std::string(300, '0') + ".");
    const double largest = std::numeric_limits<double>::max();  // 1.79769313486232e308 at 15 digits
    EXPECT_EQ(formatNumber(largest, kLengthPattern), "179769313486232" + std::string(294, '0') + ".");
    EXPECT_EQ(formatNumber(-largest, kRationalColumnPattern),
              "     -179769313486232" + std::string(294, '0') + ".    μＨ");
    EXPECT_EQ(formatNumber(123456789012345678.0, kLengthPattern), "123456789012346000.");
}

TEST(FormatNumber, SmallestValuesRoundToZero) {
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::denorm_min(), kInductancePattern), ".");
    EXPECT_EQ(formatNumber(-std::numeric_limits<double>::denorm_min(), kInductancePattern), ".");
}

TEST(FormatNumber, NoTextForValuesWithoutDigits) {
    EXPECT_FALSE(formatNumber(std::numeric_limits<double>::infinity(), kLengthPattern));
    EXPECT_FALSE(formatNumber(-std::numeric_limits<double>::infinity(), kLengthPattern));
    EXPECT_FALSE(formatNumber(std::nan(""), kLengthPattern));
}

struct PatternCase {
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

INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternParse,
    testing::Values(PatternCase{"###.####", true, "", "", 4}, PatternCase{"###.## T", true, "", " T", 2},
                    PatternCase{"     ####.###    μＨ", true, "     ", "    μＨ", 3},
                    PatternCase{"#.", true, "", "", 0}, PatternCase{"x#.#y#", true, "x", "y#", 1},
                    PatternCase{"", false, "", "", 0}, PatternCase{"no digits", false, "", "", 0},
                    PatternCase{"###", false, "", "", 0}, PatternCase{".##", false, "", "", 0},
                    PatternCase{"## .#", false, "", "", 0}));

TEST(FormatNumber, PatternWithoutDecimals) {
    const auto pattern = NumberPattern::parse("<#.>");
    ASSERT_TRUE(pattern);
    EXPECT_EQ(formatNumber(2.5, *pattern), "<3.>");
    EXPECT_EQ(formatNumber(0.4, *pattern), "<.>");
    EXPECT_EQ(formatNumber(-0.5, *pattern), "<-1.>");
}

}  // namespace
}  // namespace aircoil
