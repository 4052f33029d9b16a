#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/coil_model.h"

namespace aircoil {
namespace {

constexpr auto kRational = CoilRegime::RationalForm;
constexpr auto kLogarithmic = CoilRegime::LogarithmicForm;

struct CoilCase {
    double n, a, b;
    CoilRegime regime;
    double microhenries;  // reference values computed separately with the same formulas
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
    Handbook, CoilValues,
    testing::Values(
        CoilCase{10, 10, 20, kRational, 1.0804882129474886},       // 2a = b takes the rational form
        CoilCase{10, 10.000001, 20, kLogarithmic, 1.081371785722884},  // just past it
        CoilCase{20, 20, 20, kLogarithmic, 13.207520636599641},
        CoilCase{10, 5, 20, kRational, 0.3210759826204507},
        CoilCase{1, 1, 10, kRational, 0.00028889511081642126},
        CoilCase{-20, 20, 20, kLogarithmic, 13.207520636599641},   // only n·n enters
        CoilCase{3, 7, 1e-200, kLogarithmic, 29.23466932824129},  // b·b underflows to 0: x = 0
        CoilCase{1, 1, 1e-170, kLogarithmic, 0.3930189073506676}));

TEST(CoilModel, FormsMeetAtTheBoundary) {
    const auto at = evaluateCoil(10, 10, 20);
    const auto past = evaluateCoil(10, 10 + 1e-9, 20);
    ASSERT_TRUE(at && past);
    EXPECT_NEAR(past->microhenries / at->microhenries, 1.0, 1e-3);
}

struct NoValueCase {
    const char* why;
    double n, a, b;
};

class CoilNoValue : public testing::TestWithParam<NoValueCase> {};

TEST_P(CoilNoValue, YieldsNothing) {
    const NoValueCase c = GetParam();
    EXPECT_FALSE(evaluateCoil(c.n, c.a, c.b).has_value()) << c.why;
}

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

INSTANTIATE_TEST_SUITE_P(
    Failures, CoilNoValue,
    testing::Values(NoValueCase{"b = 0", 10, 10, 0}, NoValueCase{"b = -0", 10, 1, -0.0},
                    NoValueCase{"a = 0 with b < 0 (logarithmic form)", 5, 0, -1},
                    NoValueCase{"log argument negative", 5, 3, -1},
                    NoValueCase{"n·n overflows", 1e200, 1, 10},
                    NoValueCase{"a·a overflows, though x would only underflow", 1, 1e200, 10},
                    NoValueCase{"both squares underflow to 0 (logarithmic)", 1, 1e-170, 1e-170},
                    NoValueCase{"both squares underflow to 0 (rational)", 1, 1e-200, 1e-170},
                    NoValueCase{"largest double everywhere", kMax, kMax, kMax},
                    NoValueCase{"infinite diameter", 1, 1, kInf},
                    NoValueCase{"infinite turns", kInf, 1, 10},
                    NoValueCase{"NaN length", 1, kNaN, 10}));

TEST(CoilModel, EveryValueReturnedIsFinite) {
    const double magnitudes[] = {0.0, 1e-320, 1e-200, 1e-100, 1e-10, 0.5, 1, 20, 1e10, 1e100, 1e200, kMax};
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
