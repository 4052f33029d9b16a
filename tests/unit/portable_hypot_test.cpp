// The model's own hypot: exact where the answer is a double, within its roundings of a
// long-double evaluation elsewhere (over the whole exponent range, where the plain sum of
// squares would overflow or underflow), and the C library's answers for infinities and NaNs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "model/portable_hypot.h"

namespace aircoil {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kSubnormal = std::numeric_limits<double>::denorm_min();

TEST(PortableHypot, ExactWhereTheAnswerIsADouble) {
    const struct {
        std::string name;
        double x, y, expected;
    } rows[] = {
        {"3, 4", 3, 4, 5},
        {"negative sides", -5, -12, 13},
        {"the order does not matter", 12, 5, 13},
        {"zeros", 0, -0.0, 0},
        {"one side zero", 0, -7.25, 7.25},
        {"far above the square's range", 3 * 0x1p1000, 4 * 0x1p1000, 5 * 0x1p1000},
        {"far below it", 3 * 0x1p-1000, 4 * 0x1p-1000, 5 * 0x1p-1000},
        {"subnormal sides", 3 * kSubnormal, 4 * kSubnormal, 5 * kSubnormal},
        {"the largest double and zero", kMax, 0, kMax},
        {"a side below the other's last digit", 1e200, 1e-200, 1e200},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(portableHypot(row.x, row.y), row.expected);
    }
}

TEST(PortableHypot, InfinitiesAndNaNs) {
    EXPECT_EQ(portableHypot(kMax, kMax), kInf) << "beyond the range of a double";
    EXPECT_EQ(portableHypot(-kInf, 1), kInf);
    EXPECT_EQ(portableHypot(kNan, kInf), kInf) << "an infinite side wins over a NaN";
    EXPECT_EQ(portableHypot(-kInf, kNan), kInf);
    EXPECT_TRUE(std::isnan(portableHypot(kNan, 1)));
    EXPECT_TRUE(std::isnan(portableHypot(0, kNan)));
}

// Sides with random digits and exponents from the subnormals to the top of the range, the two
// sides' exponents at most 60 apart (further apart the smaller side does not count). Each
// square, the sum and the root are rounded once: together within 2⁻⁵² of the exact value,
// relative (and, for an answer among the subnormals, within the smallest step).
TEST(PortableHypot, WithinItsRoundingsOfTheExactValueEverywhere) {
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<int> exponent(-1074, 1023);
    std::uniform_int_distribution<int> apart(-60, 60);
    std::uniform_real_distribution<double> digits(1.0, 2.0);
    for (int i = 0; i < 200000; ++i) {
        const int e = exponent(random);
        const double x = std::ldexp(digits(random), e);
        const double y = std::ldexp(digits(random), std::clamp(e + apart(random), -1074, 1023));
        const long double exact =
            std::sqrt(static_cast<long double>(x) * x + static_cast<long double>(y) * y);
        if (exact > kMax) continue;
        const double value = portableHypot(x, y);
        const long double bound = std::max(exact * 0x1p-52L, static_cast<long double>(kSubnormal));
        ASSERT_LE(std::fabs(static_cast<long double>(value) - exact), bound)
            << std::hexfloat << "x = " << x << ", y = " << y << ": " << value;
    }
}

}  // namespace
}  // namespace aircoil
