#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "support/case_name.h"
#include "text/read_number.h"

namespace aircoil {
namespace {

struct ReadCase {
    const char* name;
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
using testing_support::CaseName;

INSTANTIATE_TEST_SUITE_P(
    Plain, ReadNumberTable,
    testing::Values(
        ReadCase{"integer", "20", 20}, ReadCase{"decimal", "0.5", 0.5},
        ReadCase{"no_integer_digit", ".5", 0.5}, ReadCase{"trailing_point", "5.", 5},
        ReadCase{"plus_sign", "+7", 7}, ReadCase{"minus_sign", "-7.25", -7.25},
        ReadCase{"leading_zeros", "007", 7}, ReadCase{"zeros_after_point", "0.000123", 0.000123},
        ReadCase{"exponent_e", "1.5e1", 15}, ReadCase{"exponent_capital_with_plus", "1.5E+1", 15},
        ReadCase{"negative_exponent", "25e-1", 2.5}, ReadCase{"exponent_d", "1.5d2", 150},
        ReadCase{"exponent_capital_d", "1.5D-1", 0.15}, ReadCase{"inexact_decimal", "0.1", 0.1},
        ReadCase{"thirty_digits", "123456789012345678901234567890", 1.2345678901234568e29}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    WhereReadingStops, ReadNumberTable,
    testing::Values(
        ReadCase{"empty", "", 0}, ReadCase{"blanks_only", "   ", 0}, ReadCase{"plus_only", "+", 0},
        ReadCase{"minus_only", "-", 0}, ReadCase{"point_only", ".", 0},
        ReadCase{"minus_point", "-.", 0}, ReadCase{"letters", "abc", 0},
        ReadCase{"letters_before_digits", "mm20", 0}, ReadCase{"unit_after_number", "20mm", 20},
        ReadCase{"unit_after_digit", "1mm", 1}, ReadCase{"comma", "1,5", 1},
        ReadCase{"second_point", "1.5.3", 1.5}, ReadCase{"two_signs", "+-1", 0},
        ReadCase{"two_minus_signs", "--1", 0}, ReadCase{"exponent_letter_only", "1e", 1},
        ReadCase{"exponent_sign_only", "1e+", 1}, ReadCase{"exponent_without_digits", "1e-x", 1},
        ReadCase{"two_exponent_letters", "1ee5", 1}, ReadCase{"exponent_without_mantissa", "e5", 0},
        ReadCase{"hexadecimal_prefix", "&H10", 0}, ReadCase{"octal_prefix", "&O17", 0},
        ReadCase{"carriage_return", "1\r2", 1},
        ReadCase{"nul_byte",
                 "12\0"
                 "34"s,
                 12},
        ReadCase{"minus_zero", "-0", 0}, ReadCase{"zero_with_huge_exponent", "0e999999999999", 0},
        ReadCase{"inf", "inf", 0}, ReadCase{"minus_infinity", "-Infinity", 0},
        ReadCase{"nan", "nan", 0}, ReadCase{"hexadecimal_c_prefix", "0x10", 0},
        ReadCase{"point_and_exponent", ".e1", 0}, ReadCase{"plus_point", "+.5", 0.5},
        ReadCase{"point_then_exponent", "1.e2", 100}, ReadCase{"underscore", "1_000", 1}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(BlanksAreSkipped, ReadNumberTable,
                         testing::Values(ReadCase{"between_digits", " 1 2", 12},
                                         ReadCase{"tab_and_line_feed", "1\t2\n3", 123},
                                         ReadCase{"after_sign", "- 5", -5},
                                         ReadCase{"around_point_and_exponent", "1 . 5 e 1", 15},
                                         ReadCase{"before_unit", "  20  mm", 20}),
                         CaseName());

INSTANTIATE_TEST_SUITE_P(
    FullWidth, ReadNumberTable,
    testing::Values(ReadCase{"digits", "２０", 20}, ReadCase{"digits_then_unit", "２０mm", 20},
                    ReadCase{"point", "０．５", 0.5}, ReadCase{"minus", "－３", -3},
                    ReadCase{"plus", "＋３", 3}, ReadCase{"capital_e", "１Ｅ２", 100},
                    ReadCase{"small_e", "１ｅ２", 100}, ReadCase{"capital_d", "１Ｄ２", 100},
                    ReadCase{"small_d", "１ｄ２", 100}, ReadCase{"ideographic_space", "１　２", 12},
                    ReadCase{"mixed_with_ascii", "1２.５", 12.5}, ReadCase{"comma", "１，５", 1},
                    ReadCase{"hexadecimal_prefix", "＆Ｈ１０", 0}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    BeyondRange, ReadNumberTable,
    testing::Values(
        ReadCase{"ten_to_308", "1e308", 1e308},
        ReadCase{"largest_double", "1.7976931348623157e308", 1.7976931348623157e308},
        ReadCase{"above_largest", "1.8e308", 0}, ReadCase{"ten_to_309", "1e309", 0},
        ReadCase{"negative_beyond", "-1e400", 0}, ReadCase{"huge_exponent", "1e99999999999", 0},
        ReadCase{"huge_negative_exponent", "1e-99999999999", 0},
        ReadCase{"ten_to_minus_400", "1e-400", 0}, ReadCase{"rounds_to_zero", "2e-324", 0},
        ReadCase{"smallest_subnormal", "4.9406564584124654e-324", 4.9406564584124654e-324},
        ReadCase{"smallest_normal", "2.2250738585072014e-308", 2.2250738585072014e-308},
        ReadCase{"subnormal", "1e-310", 1e-310}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    MalformedText, ReadNumberTable,
    testing::Values(ReadCase{"invalid_byte_first",
                             "\xff"
                             "12",
                             0},
                    ReadCase{"invalid_byte_after_digits",
                             "12\xff"
                             "34",
                             12},
                    ReadCase{"truncated_full_width_digit", "12\xef\xbc",
                             12},  // truncated full-width digit
                    ReadCase{"whole_full_width_digit", "\xef\xbc\x92", 2},  // whole full-width 2
                    ReadCase{"overlong_encoding", "\xc0\xb1", 0},           // overlong '1'
                    ReadCase{"encoded_surrogate",
                             "1\xed\xa0\x80"
                             "2",
                             1}),
    CaseName());  // encoded surrogate

// Short decimals are read exactly from one integer and one power of ten; at the edges of that
// (2^53, 10^22, 19 digits, a blank or full-width character after the digits) the result is the
// same correctly rounded double as for any other text.
INSTANTIATE_TEST_SUITE_P(
    ShortDecimals, ReadNumberTable,
    testing::Values(
        ReadCase{"two_to_the_53", "9007199254740992", 9007199254740992.0},
        ReadCase{"above_two_to_the_53_ties_to_even", "9007199254740993", 9007199254740992.0},
        ReadCase{"above_two_to_the_53_rounds_up", "9007199254740995", 9007199254740996.0},
        ReadCase{"nineteen_digits", "1234567890123456789", 1234567890123456789.0},
        ReadCase{"twenty_digits", "12345678901234567890", 12345678901234567890.0},
        ReadCase{"ten_to_22", "1e22", 1e22}, ReadCase{"ten_to_23", "1e23", 1e23},
        ReadCase{"ten_to_minus_22", "1e-22", 1e-22}, ReadCase{"ten_to_minus_23", "1e-23", 1e-23},
        ReadCase{"twenty_two_decimals", "0.0000000000000000000001", 1e-22},
        ReadCase{"twenty_three_decimals", "0.00000000000000000000001", 1e-23},
        ReadCase{"fraction_of_many_digits", "0.123456789012345678", 0.123456789012345678},
        ReadCase{"decimal_not_exact_in_binary", "4.35", 4.35},
        ReadCase{"scaled_by_exponent", "4.35e2", 435},
        ReadCase{"three_exponent_digits", "1e-100", 1e-100},
        ReadCase{"four_exponent_digits", "1e0100", 1e100},
        ReadCase{"zero_with_exponent", "0.000e5", 0}, ReadCase{"minus_zero_point", "-0.0", 0},
        ReadCase{"letter_after_exponent", "1.5e1x", 15},
        ReadCase{"blank_inside_exponent", "1e+5 3", 1e53},
        ReadCase{"blank_after_exponent_letter", "1e 5", 1e5},
        ReadCase{"blank_after_digits", "2 0", 20},
        ReadCase{"full_width_point_after_digits", "２０．５", 20.5},
        ReadCase{"full_width_digit_after_sign", "-２", -2},
        ReadCase{"full_width_exponent_digit", "1e２", 100}),
    CaseName());

struct AfterCase {
    const char* name;
    std::string text;
    std::string rest;
};

class TextAfterNumberTable : public testing::TestWithParam<AfterCase> {};

TEST_P(TextAfterNumberTable, LeavesWhatTheReaderDoesNotRead) {
    EXPECT_EQ(textAfterNumber(GetParam().text), GetParam().rest) << '"' << GetParam().text << '"';
}

// Plain ASCII numbers are checked without the general reader; at the edges of what that
// check takes the answer is the general reader's.
INSTANTIATE_TEST_SUITE_P(
    Edges, TextAfterNumberTable,
    testing::Values(
        AfterCase{"number", "20", ""}, AfterCase{"signed_fraction", "-.5", ""},
        AfterCase{"exponent", "1.5e-3", ""}, AfterCase{"letter_d", "1d3", ""},
        AfterCase{"exponent_letter_alone", "1e", ""}, AfterCase{"exponent_sign_alone", "1e+", ""},
        AfterCase{"two_exponent_signs", "1e+-5", "-5"}, AfterCase{"second_point", "1.2.3", ".3"},
        AfterCase{"zeros", "00", ""}, AfterCase{"unit", "20mm", "mm"},
        AfterCase{"after_exponent", "1e5x", "x"}, AfterCase{"sign_alone", "+", "+"},
        AfterCase{"point_alone", ".", "."}, AfterCase{"exponent_without_digits", "e5", "e5"},
        AfterCase{"point_then_exponent", ".e1", ".e1"}, AfterCase{"empty", "", ""},
        AfterCase{"blank_inside", "1 2mm", "mm"}, AfterCase{"full_width", "２０ｍｍ", "ｍｍ"}),
    CaseName());

// A text without blanks may take the quick check; the same text with a blank after it never
// does, and the general reader skips that blank: both must leave the same text.
TEST(TextAfterNumber, QuickCheckAgreesWithTheGeneralReader) {
    const std::string alphabet = "0123456789..++--eEdDx,";
    std::mt19937_64 random(29);
    for (int i = 0; i < 200000; ++i) {
        std::string text(random() % 9, ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        const std::string rest(textAfterNumber(text));
        const std::string general(textAfterNumber(text + ' '));
        ASSERT_EQ(rest.empty() ? "" : rest + ' ', general) << '"' << text << '"';
    }
}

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
