// ターン数を求める: the turns for a target inductance. Every answer is checked against the model
// itself (evaluateCoil with length = turns × wire diameter, as 計算 computes), not against the
// solver: L(N) >= target > L(N − 1) for the whole turns, and L(n*) >= target > L(the double
// below n*) for the exact turns.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "commands/turns_command.h"
#include "commands/turns_estimate.h"
#include "model/coil_model.h"
#include "support/case_name.h"

namespace aircoil {
namespace {

using testing_support::CaseName;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiniest = std::numeric_limits<double>::denorm_min();
const double kNaN = std::nan("");

// L(n) as 計算 computes it for a close-wound coil.
std::optional<double> inductance(double coilDiameter, double wireDiameter, double turns) {
    const std::optional<CoilResult> result =
        evaluateCoil(turns, turns * wireDiameter, coilDiameter);
    if (!result) return std::nullopt;
    return result->microhenries;
}

double below(double turns) { return std::nextafter(turns, 0.0); }

struct TurnsCase {
    std::string name;
    double coilDiameter, wireDiameter, target;
    std::optional<double> whole = std::nullopt;  // N where it is known independently
    std::optional<double> exact = std::nullopt;  // n* where it is known independently

    friend void PrintTo(const TurnsCase& c, std::ostream* out) { *out << c.name; }
};

class Turns : public testing::TestWithParam<TurnsCase> {};

void expectPointOnTheCoil(const TurnsCase& c, const TurnsPoint& point, const char* which) {
    SCOPED_TRACE(which);
    EXPECT_EQ(point.length, point.turns * c.wireDiameter);
    const std::optional<double> value = inductance(c.coilDiameter, c.wireDiameter, point.turns);
    ASSERT_TRUE(value);
    EXPECT_EQ(point.microhenries, *value);
}

TEST_P(Turns, AnswersTheSmallestTurnsThatReachTheTarget) {
    const TurnsCase& c = GetParam();
    const std::optional<TurnsAnswer> answer = solveTurns(c.coilDiameter, c.wireDiameter, c.target);
    ASSERT_TRUE(answer) << "refused";
    const auto L = [&](double turns) { return inductance(c.coilDiameter, c.wireDiameter, turns); };

    // Whole turns: N >= 1 and whole, L(N) >= target > L(N − 1).
    const TurnsPoint& whole = answer->whole;
    expectPointOnTheCoil(c, whole, "whole");
    EXPECT_GE(whole.turns, 1.0);
    EXPECT_EQ(whole.turns, std::floor(whole.turns));
    EXPECT_GE(whole.microhenries, c.target);
    if (whole.turns > 1.0) {
        ASSERT_TRUE(answer->below) << "N = " << whole.turns << " without the turns below";
        expectPointOnTheCoil(c, *answer->below, "below");
        // From 2^53 on, where N − 1 is no double, the whole double below N.
        const double wholeBelow =
            whole.turns <= 0x1p53 ? whole.turns - 1.0 : std::nextafter(whole.turns, 0.0);
        EXPECT_EQ(answer->below->turns, wholeBelow);
        EXPECT_LT(answer->below->microhenries, c.target);
    } else {
        EXPECT_FALSE(answer->below);
    }
    if (c.whole) {
        EXPECT_EQ(whole.turns, *c.whole);
    }

    // Exact turns: L(n*) >= target, and no double of the 200 below reaches it.
    const TurnsPoint& exact = answer->exact;
    expectPointOnTheCoil(c, exact, "exact");
    EXPECT_GT(exact.turns, 0.0);
    EXPECT_GE(exact.microhenries, c.target);
    double turns = exact.turns;
    for (int i = 0; i < 200 && turns > 0.0; ++i) {
        turns = below(turns);
        const std::optional<double> value = L(turns);
        ASSERT_FALSE(value && *value >= c.target)
            << turns << " turns reach it too, " << i + 1 << " doubles below n* = " << exact.turns;
    }
    // The whole turns lie at or above n*, the turns below them under it.
    EXPECT_GE(whole.turns, exact.turns);
    if (answer->below) {
        EXPECT_LT(answer->below->turns, exact.turns);
    }
    if (c.exact) {
        EXPECT_EQ(exact.turns, *c.exact);
    }
}

// b = 20 mm, 1 mm wire: the forms meet at 10 turns (2 × 10 mm = 20 mm), where L steps up by
// about 0.08 % from the rational form's 1.08049 µH to the logarithmic form's 1.08137 µH.
const double kAtMeeting = *inductance(20, 1, 10);                            // rational, 2a = b
const double kPastMeeting = *inductance(20, 1, std::nextafter(10.0, kInf));  // logarithmic

// A coil with the target L(k) exactly for whole k.
TurnsCase exactHit(std::string name, double coilDiameter, double wireDiameter, double turns) {
    return {.name = std::move(name),
            .coilDiameter = coilDiameter,
            .wireDiameter = wireDiameter,
            .target = *inductance(coilDiameter, wireDiameter, turns),
            .whole = turns};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Targets, Turns, testing::Values(
    // N from an independent count of whole turns with the model's formulas.
    TurnsCase{"ten_microhenries_on_20mm", 20, 1, 10, 19},
    TurnsCase{"window_example_20_turns", 20, 1, 13.2075, 20},
    TurnsCase{"one_microhenry_on_20mm", 20, 1, 1, 10},
    TurnsCase{"half_mm_wire", 20, 0.5, 1, 14},
    TurnsCase{"fifty_microhenries_on_100mm", 100, 0.2, 50, 83},
    TurnsCase{"small_target_one_turn", 20, 1, 1e-6, 1},
    TurnsCase{"target_just_below_one_turn", 10, 1, 2.8e-4, 1},
    TurnsCase{"large_target", 20, 1, 1e6},
    TurnsCase{"huge_target_far_turns", 20, 1, 1e300},
    TurnsCase{"thin_wire_long_coil", 5, 0.01, 2000},
    TurnsCase{"fat_wire_short_coil", 500, 3, 0.5},
    TurnsCase{"subnormal_target", 20, 1, kTiniest},
    TurnsCase{"subnormal_wire", 20, 1e-310, 1e-9},
    TurnsCase{"tiny_coil_diameter", 1e-150, 1e-150, 1e-300},
    TurnsCase{"huge_coil_diameter", 1e150, 1, 1e100},
    exactHit("exact_hit_20_turns", 20, 1, 20),
    exactHit("exact_hit_at_the_meeting", 20, 1, 10),
    exactHit("exact_hit_rational_7", 20, 1, 7),
    exactHit("exact_hit_logarithmic_137", 30, 0.3, 137),
    exactHit("exact_hit_one_turn", 10, 1, 1),
    // The forms' step at 10 turns: a target up to the rational value at the meeting is reached
    // in the rational form, one above it first by the logarithmic form's first turns.
    TurnsCase{"at_the_rational_value_of_the_meeting", 20, 1, kAtMeeting, 10, 10},
    TurnsCase{"inside_the_step", 20, 1, (kAtMeeting + kPastMeeting) / 2, 11,
              std::nextafter(10.0, kInf)},
    TurnsCase{"just_above_the_rational_side", 20, 1, std::nextafter(kAtMeeting, kInf), 11,
              std::nextafter(10.0, kInf)},
    TurnsCase{"at_the_top_of_the_step", 20, 1, kPastMeeting, 11, std::nextafter(10.0, kInf)},
    TurnsCase{"just_past_the_step", 20, 1, std::nextafter(kPastMeeting, kInf), 11},
    TurnsCase{"just_below_the_step", 20, 1, std::nextafter(kAtMeeting, 0.0), 10}),
    CaseName());
// clang-format on

// Each answer's exact turns also lie on the side of the meeting the target asks for.
TEST(TurnsAtTheMeeting, StepSideDecidesTheForm) {
    const auto exactTurns = [](double target) { return solveTurns(20, 1, target)->exact.turns; };
    EXPECT_LE(exactTurns(kAtMeeting), 10.0);
    EXPECT_GT(exactTurns(std::nextafter(kAtMeeting, kInf)), 10.0);
    EXPECT_GT(exactTurns(kPastMeeting * 1.0001), std::nextafter(10.0, kInf));
}

// The first estimate the search starts from (turns_estimate.h) lies close to the exact turns
// for coils of ordinary proportions in both forms; a wrong table would leave the answers right
// but send every search the long way.
struct EstimateCase {
    std::string name;
    double coilDiameter, wireDiameter, target;

    friend void PrintTo(const EstimateCase& c, std::ostream* out) { *out << c.name; }
};

class TurnsEstimate : public testing::TestWithParam<EstimateCase> {};

TEST_P(TurnsEstimate, LiesNearTheExactTurns) {
    const EstimateCase& c = GetParam();
    const std::optional<TurnsAnswer> answer = solveTurns(c.coilDiameter, c.wireDiameter, c.target);
    ASSERT_TRUE(answer);
    const std::optional<double> reference =
        referenceTarget(c.coilDiameter, c.wireDiameter, c.target);
    ASSERT_TRUE(reference);
    const bool rational = 2.0 * answer->exact.length <= c.coilDiameter;
    EXPECT_EQ(rational, *reference <= referenceAtMeeting());
    const double turns =
        estimatedRatio(*reference, rational) * (c.coilDiameter / 2.0 / c.wireDiameter);
    EXPECT_NEAR(turns / answer->exact.turns, 1.0, 1e-4) << turns << " for " << answer->exact.turns;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Estimates, TurnsEstimate, testing::Values(
    EstimateCase{"short_coil_few_turns", 20, 1, 0.05},
    EstimateCase{"short_coil_near_the_meeting", 20, 1, 1.0},
    EstimateCase{"very_short_coil", 100, 0.1, 1e-3},
    EstimateCase{"long_coil", 20, 1, 10},
    EstimateCase{"long_coil_just_past_the_meeting", 20, 1, 1.2},
    EstimateCase{"very_long_coil", 5, 0.05, 1000},
    EstimateCase{"small_coil_in_micrometres", 2e-3, 1e-4, 1e-9}),
    CaseName());
// clang-format on

struct RefusedCase {
    std::string name;
    double coilDiameter, wireDiameter, target;

    friend void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }
};

class TurnsRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(TurnsRefused, GivesNoAnswer) {
    const RefusedCase& c = GetParam();
    const std::optional<TurnsAnswer> answer = solveTurns(c.coilDiameter, c.wireDiameter, c.target);
    EXPECT_FALSE(answer) << "N = " << answer->whole.turns << ", n* = " << answer->exact.turns;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Refusals, TurnsRefused, testing::Values(
    RefusedCase{"zero_coil_diameter", 0, 1, 10},
    RefusedCase{"zero_wire_diameter", 20, 0, 10},
    RefusedCase{"zero_target", 20, 1, 0},
    RefusedCase{"negative_coil_diameter", -20, 1, 10},
    RefusedCase{"negative_wire_diameter", 20, -1, 10},
    RefusedCase{"negative_target", 20, 1, -10},
    RefusedCase{"minus_zero_target", 20, 1, -0.0},
    RefusedCase{"nan_coil_diameter", kNaN, 1, 10},
    RefusedCase{"nan_wire_diameter", 20, kNaN, 10},
    RefusedCase{"nan_target", 20, 1, kNaN},
    RefusedCase{"infinite_target", 20, 1, kInf},
    RefusedCase{"largest_target", 20, 1, kMax},
    RefusedCase{"target_beyond_the_last_finite_value", 20, 1, 1e307},
    RefusedCase{"coil_diameter_square_overflows", 1e200, 1, 1},
    RefusedCase{"infinite_coil_diameter", kInf, 1, 1},
    RefusedCase{"infinite_wire_diameter", 20, kInf, 1},
    // Turns of 1e-67 reach the target, but L leaves the range before the first whole turn.
    RefusedCase{"no_whole_turn_before_the_range_ends", 2, 3e199, 0.39494}),
    CaseName());
// clang-format on

// The texts are read as the window reads its boxes, then answered as the boxes show numbers.
struct TextsCase {
    std::string name;
    TurnsTexts texts;
    std::optional<TurnsReadout> expected;

    friend void PrintTo(const TextsCase& c, std::ostream* out) { *out << c.name; }
};

class TurnsTextsRead : public testing::TestWithParam<TextsCase> {};

TEST_P(TurnsTextsRead, ShowsTheReadoutOrRefuses) {
    const TextsCase& c = GetParam();
    const std::optional<TurnsReadout> readout = TurnsCommand(c.texts);
    ASSERT_EQ(readout.has_value(), c.expected.has_value());
    if (readout) {
        EXPECT_EQ(*readout, *c.expected);
    }
}

// The numbers: N, L(N) and L(N − 1) from the independent count above; n* from an independent
// bisection of the same formulas.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, TurnsTextsRead, testing::Values(
    TextsCase{"ten_microhenries",
              {.coilDiameter = "20", .wireDiameter = "1", .inductance = "10"},
              TurnsReadout{"19", "19.", "11.0122", "18", "18.", "9.0867", "18.4912", "18.49"}},
    TextsCase{"units_and_blanks_read_as_in_a_box",
              {.coilDiameter = "2 0mm", .wireDiameter = "1mm", .inductance = "10uH"},
              TurnsReadout{"19", "19.", "11.0122", "18", "18.", "9.0867", "18.4912", "18.49"}},
    TextsCase{"one_turn_has_no_turns_below",
              {.coilDiameter = "20", .wireDiameter = "1", .inductance = "1e-6"},
              TurnsReadout{"1", "1.", ".0002", {}, {}, {}, ".2834", ".28"}},
    TextsCase{"decimal_comma_reads_as_one", {.coilDiameter = "20", .wireDiameter = "1,5", .inductance = "10"},
              TurnsReadout{"19", "19.", "11.0122", "18", "18.", "9.0867", "18.4912", "18.49"}},
    TextsCase{"empty_target_refused", {.coilDiameter = "20", .wireDiameter = "1", .inductance = ""}, std::nullopt},
    TextsCase{"zero_wire_refused", {.coilDiameter = "20", .wireDiameter = "0", .inductance = "10"}, std::nullopt},
    TextsCase{"letters_refused", {.coilDiameter = "b", .wireDiameter = "1", .inductance = "10"}, std::nullopt},
    TextsCase{"overflowing_target_refused", {.coilDiameter = "20", .wireDiameter = "1", .inductance = "1e400"}, std::nullopt}),
    CaseName());
// clang-format on

}  // namespace
}  // namespace aircoil
