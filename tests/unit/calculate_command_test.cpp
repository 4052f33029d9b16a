#include <gtest/gtest.h>

#include <string>

#include "commands/calculate_command.h"

namespace aircoil {
namespace {

using Kind = CalculateOutcome::Kind;

struct CalculateCase {
    const char* wire;      // Text2
    const char* diameter;  // Text1
    const char* turns;     // Text4
    const char* inductance;  // expected Text5, or nullptr for the warning
    const char* length;      // expected Text3
};

class CalculateTable : public testing::TestWithParam<CalculateCase> {};

TEST_P(CalculateTable, GivesResultsOrTheWarning) {
    const CalculateCase& c = GetParam();
    const CalculateOutcome outcome = CalculateCommand(c.wire, c.diameter, c.turns);
    EXPECT_TRUE(outcome.clearPrintArea);
    if (c.inductance == nullptr) {
        EXPECT_EQ(outcome.kind, Kind::Warning);
        EXPECT_EQ(outcome.message, "ゼロ以上再入力");
        EXPECT_EQ(outcome.repeats, 3);
        EXPECT_TRUE(outcome.inductanceText.empty());
        EXPECT_TRUE(outcome.lengthText.empty());
    } else {
        EXPECT_EQ(outcome.kind, Kind::Results);
        EXPECT_EQ(outcome.inductanceText, c.inductance);
        EXPECT_EQ(outcome.lengthText, c.length);
        EXPECT_TRUE(outcome.message.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Results, CalculateTable,
    testing::Values(CalculateCase{"1", "20", "20", "13.2075", "20."},
                    CalculateCase{"0.5", "20", "10", ".3211", "5."},
                    CalculateCase{"1", "20", "10", "1.0805", "10."},  // 2a = b: rational form
                    CalculateCase{"1mm", "20mm", "20ターン", "13.2075", "20."},
                    CalculateCase{"1,5", "20", "20", "13.2075", "20."},  // comma ends the number
                    CalculateCase{"１", "２０", "２０", "13.2075", "20."},
                    CalculateCase{"1.5", "20", "1", ".0003", "1.5"},
                    CalculateCase{"0.3", "10", "7", ".0572", "2.1"},
                    // a diameter whose square is 0: the logarithmic form still has a value
                    CalculateCase{"1", "1e-170", "1", ".393", "1."}));

INSTANTIATE_TEST_SUITE_P(
    Refused, CalculateTable,
    testing::Values(CalculateCase{"", "", "", nullptr, nullptr},
                    CalculateCase{"1", "20", "0", nullptr, nullptr},   // zero itself is refused
                    CalculateCase{"0", "20", "20", nullptr, nullptr},
                    CalculateCase{"1", "0", "20", nullptr, nullptr},
                    CalculateCase{"1", "-20", "20", nullptr, nullptr},
                    CalculateCase{"-1", "20", "20", nullptr, nullptr},
                    CalculateCase{"1", "20", "-3", nullptr, nullptr},
                    CalculateCase{"x", "20", "20", nullptr, nullptr},
                    CalculateCase{"1", "20", "abc", nullptr, nullptr},
                    CalculateCase{"1e400", "20", "20", nullptr, nullptr},  // beyond range reads as 0
                    // positive, but the model has no value: the same warning, never inf or nan
                    CalculateCase{"1e200", "20", "1e200", nullptr, nullptr},    // length overflows
                    CalculateCase{"1", "1e300", "1e300", nullptr, nullptr},     // n·n overflows
                    CalculateCase{"1e-200", "1e-170", "1", nullptr, nullptr},   // squares underflow
                    CalculateCase{"4.9e-324", "20", "1", ".", "."}));          // subnormal: tiny but valid

}  // namespace
}  // namespace aircoil
