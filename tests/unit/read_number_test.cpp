#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "text/read_number.h"

namespace aircoil {
namespace {

struct ReadCase {
    std::string text;
    double expected;
};

class ReadNumberTable : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTable, ReadsAsAUserExpects) {
    const ReadCase& c = GetParam();
    const double value = readNumber(c.text);
    EXPECT_EQ(value, c.expected) << '"' << c.text << '"';
    EXPECT_FALSE(std::signbit(value) && value == 0.0) << "negative zero for \"" << c.text << '"';
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Plain, ReadNumberTable,
    testing::Values(ReadCase{"20", 20}, ReadCase{"0.5", 0.5}, ReadCase{".5", 0.5},
                    ReadCase{"5.", 5}, ReadCase{"+7", 7}, ReadCase{"-7.25", -7.25},
                    ReadCase{"007", 7}, ReadCase{"0.000123", 0.000123},
                    ReadCase{"1.5e1", 15}, ReadCase{"1.5E+1", 15}, ReadCase{"25e-1", 2.5},
                    ReadCase{"1.5d2", 150}, ReadCase{"1.5D-1", 0.15},
                    ReadCase{"0.1", 0.1}, ReadCase{"123456789012345678901234567890", 1.2345678901234568e29}));

INSTANTIATE_TEST_SUITE_P(
    WhereReadingStops, ReadNumberTable,
    testing::Values(ReadCase{"", 0}, ReadCase{"   ", 0}, ReadCase{"+", 0}, ReadCase{"-", 0},
                    ReadCase{".", 0}, ReadCase{"-.", 0}, ReadCase{"abc", 0}, ReadCase{"mm20", 0},
                    ReadCase{"20mm", 20}, ReadCase{"1mm", 1}, ReadCase{"1,5", 1},
                    ReadCase{"1.5.3", 1.5}, ReadCase{"+-1", 0}, ReadCase{"--1", 0},
                    ReadCase{"1e", 1}, ReadCase{"1e+", 1}, ReadCase{"1e-x", 1}, ReadCase{"1ee5", 1},
                    ReadCase{"e5", 0}, ReadCase{"&H10", 0}, ReadCase{"&O17", 0},
                    ReadCase{"1\r2", 1}, ReadCase{"12\0" "34"s, 12}, ReadCase{"-0", 0},
                    ReadCase{"0e999999999999", 0}, ReadCase{"inf", 0}, ReadCase{"-Infinity", 0},
                    ReadCase{"nan", 0}, ReadCase{"0x10", 0}, ReadCase{".e1", 0}, ReadCase{"+.5", 0.5},
                    ReadCase{"1.e2", 100}, ReadCase{"1_000", 1}));

INSTANTIATE_TEST_SUITE_P(
    BlanksAreSkipped, ReadNumberTable,
    testing::Values(ReadCase{" 1 2", 12}, ReadCase{"1\t2\n3", 123}, ReadCase{"- 5", -5},
                    ReadCase{"1 . 5 e 1", 15}, ReadCase{"  20  mm", 20}));

INSTANTIATE_TEST_SUITE_P(
    FullWidth, ReadNumberTable,
    testing::Values(ReadCase{"２０", 20}, ReadCase{"２０mm", 20}, ReadCase{"０．５", 0.5},
                    ReadCase{"－３", -3}, ReadCase{"＋３", 3}, ReadCase{"１Ｅ２", 100},
                    ReadCase{"１ｅ２", 100}, ReadCase{"１Ｄ２", 100}, ReadCase{"１ｄ２", 100},
                    ReadCase{"１　２", 12}, ReadCase{"1２.５", 12.5}, ReadCase{"１，５", 1},
                    ReadCase{"＆Ｈ１０", 0}));

INSTANTIATE_TEST_SUITE_P(
    BeyondRange, ReadNumberTable,
    testing::Values(ReadCase{"1e308", 1e308}, ReadCase{"1.7976931348623157e308", 1.7976931348623157e308},
                    ReadCase{"1.8e308", 0}, ReadCase{"1e309", 0}, ReadCase{"-1e400", 0},
                    ReadCase{"1e99999999999", 0}, ReadCase{"1e-99999999999", 0},
                    ReadCase{"1e-400", 0}, ReadCase{"2e-324", 0},
                    ReadCase{"4.9406564584124654e-324", 4.9406564584124654e-324},
                    ReadCase{"2.2250738585072014e-308", 2.2250738585072014e-308},
                    ReadCase{"1e-310", 1e-310}));

INSTANTIATE_TEST_SUITE_P(
    MalformedText, ReadNumberTable,
    testing::Values(ReadCase{"\xff" "12", 0}, ReadCase{"12\xff" "34", 12},
                    ReadCase{"12\xef\xbc", 12},          // truncated full-width digit
                    ReadCase{"\xef\xbc\x92", 2},         // whole full-width 2
                    ReadCase{"\xc0\xb1", 0},             // overlong '1'
                    ReadCase{"1\xed\xa0\x80" "2", 1}));  // encoded surrogate

TEST(ReadNumber, LongDigitRunsRoundCorrectly) {
    // 0.1 followed by 800 zeros and a 1 lies above 0.1 by far less than half an ulp.
    EXPECT_EQ(readNumber("0.1" + std::string(800, '0') + "1"), 0.1);
    // The halfway point between 1 and the next double, then a nonzero digit 900 places on:
    // the tail decides the rounding upward.
    const std::string halfway = "1.00000000000000011102230246251565404236316680908203125";
    EXPECT_EQ(readNumber(halfway), 1.0);  // exact tie rounds to even
    EXPECT_EQ(readNumber(halfway + std::string(900, '0') + "1"), std::nextafter(1.0, 2.0));
    // Exponents: leading zeros, and one that brings a tiny mantissa back into range.
    EXPECT_EQ(readNumber("1e00000000000000000000005"), 1e5);
    EXPECT_EQ(readNumber("1e-00000000000000000000005"), 1e-5);
    EXPECT_EQ(readNumber("0." + std::string(400, '0') + "1e401"), 1.0);
    EXPECT_EQ(readNumber("1" + std::string(400, '0') + "e-400"), 1.0);
    // Many integer digits keep their count even when not kept.
    EXPECT_EQ(readNumber("1" + std::string(300, '0')), 1e300);
    EXPECT_EQ(readNumber("1" + std::string(400, '0')), 0.0);  // beyond range
}

TEST(ReadNumber, MegabyteInputsRead) {
    const std::string digits(1 << 20, '7');
    EXPECT_EQ(readNumber(digits), 0.0);  // about 7.8e1048575: beyond range
    EXPECT_EQ(readNumber("0." + digits), 0.7777777777777778);
    EXPECT_EQ(readNumber(std::string(1 << 20, ' ') + "3"), 3.0);
    EXPECT_EQ(readNumber(std::string(1 << 20, '0') + "3"), 3.0);
}

}  // namespace
}  // namespace aircoil
