#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/coil_model.h"
#include "support/case_name.h"

namespace aircoil {
namespace {

using testing_support::CaseName;

constexpr auto kRational = CoilRegime::RationalForm;
constexpr auto kLogarithmic = CoilRegime::LogarithmicForm;

struct CoilCase {
    const char* name;
    double n, a, b;
    CoilRegime regime;
    // The formulas in exact decimal arithmetic, rounded once at the end:
    // tests/reference/coil_model_reference.py prints these values (and the test coil_model_reference
    // checks that this table holds them). The program's double arithmetic rounds at every step, so
    // it may differ from them by a few units in the last place.
    double microhenries;
};

class CoilValues : public testing::TestWithParam<CoilCase> {};

TEST_P(CoilValues, MatchReference) {
    const CoilCase c = GetParam();
    const auto result = evaluateCoil(c.n, c.a, c.b);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->regime, c.regime);
    EXPECT_NEAR(result->microhenries, c.microhenries, std::fabs(c.microhenries) * 1e-13);
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceValues, CoilValues,
    testing::Values(
        CoilCase{"boundary_takes_rational_form", 10, 10, 20, kRational, 1.0804882129474886},
        CoilCase{"just_past_boundary", 10, 10.000001, 20, kLogarithmic, 1.081371785722884},
        CoilCase{"long_coil", 20, 20, 20, kLogarithmic, 13.207520636599641},
        CoilCase{"short_coil", 10, 5, 20, kRational, 0.3210759826204506},
        CoilCase{"one_turn_short_coil", 1, 1, 10, kRational, 0.0002888951108164213},
        CoilCase{"negative_turns_enter_squared", -20, 20, 20, kLogarithmic, 13.207520636599641},
        CoilCase{"diameter_square_underflows_to_zero", 3, 7, 1e-200, kLogarithmic,
                 29.23466932824129},
        CoilCase{"tiny_diameter", 1, 1, 1e-170, kLogarithmic, 0.3930189073506676}),
    CaseName());

TEST(CoilModel, FormsMeetAtTheBoundary) {
    const auto at = evaluateCoil(10, 10, 20);
    const auto past = evaluateCoil(10, 10 + 1e-9, 20);
    ASSERT_TRUE(at && past);
    EXPECT_NEAR(past->microhenries / at->microhenries, 1.0, 1e-3);
}

struct NoValueCase {
    const char* name;
    double n, a, b;
};

class CoilNoValue : public testing::TestWithParam<NoValueCase> {};

TEST_P(CoilNoValue, YieldsNothing) {
    const NoValueCase c = GetParam();
    EXPECT_FALSE(evaluateCoil(c.n, c.a, c.b).has_value()) << c.name;
}

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

INSTANTIATE_TEST_SUITE_P(
    Failures, CoilNoValue,
    testing::Values(NoValueCase{"zero_diameter", 10, 10, 0},
                    NoValueCase{"minus_zero_diameter", 10, 1, -0.0},
                    NoValueCase{"zero_length_negative_diameter", 5, 0, -1},
                    NoValueCase{"negative_logarithm_argument", 5, 3, -1},
                    NoValueCase{"turns_square_overflows", 1e200, 1, 10},
                    NoValueCase{"length_square_overflows_while_x_underflows", 1, 1e200, 10},
                    NoValueCase{"both_squares_underflow_logarithmic", 1, 1e-170, 1e-170},
                    NoValueCase{"both_squares_underflow_rational", 1, 1e-200, 1e-170},
                    NoValueCase{"largest_double_everywhere", kMax, kMax, kMax},
                    NoValueCase{"infinite_diameter", 1, 1, kInf},
                    NoValueCase{"infinite_turns", kInf, 1, 10},
                    NoValueCase{"nan_length", 1, kNaN, 10}),
    CaseName());

TEST(CoilModel, EveryValueReturnedIsFinite) {
    const double magnitudes[] = {0.0, 1e-320, 1e-200, 1e-100, 1e-10, 0.5,
                                 1,   20,     1e10,   1e100,  1e200, kMax};
    for (double n : magnitudes) {
        for (double a : magnitudes) {
            for (double b : magnitudes) {
                for (double sign : {1.0, -1.0}) {
                    const auto r = evaluateCoil(n, a * sign, b);
                    if (r) {
                        EXPECT_TRUE(std::isfinite(r->microhenries)) << n << ' ' << a << ' ' << b;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace aircoil
