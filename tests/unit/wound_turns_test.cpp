// Turns as wound: the answer's rules checked against the figure itself at N, N − 1, n* and the
// double below n*, over chosen and random windings and targets; the texts and their refusals.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <variant>

#include "commands/wound_command.h"
#include "commands/wound_turns.h"

namespace aircoil {
namespace {

double figureAt(const WoundWinding& winding, double turns) {
    const WoundOutcome outcome = woundCoil({.coilDiameter = winding.coilDiameter,
                                            .wireDiameter = winding.wireDiameter,
                                            .turns = turns,
                                            .copperDiameter = winding.copperDiameter,
                                            .pitch = winding.pitch});
    return std::get<WoundCoil>(outcome).microhenries;
}

// Every promise of TurnsAnswer, checked with the figure itself.
void expectAnswerRules(const WoundWinding& winding, double target) {
    const WoundTurnsOutcome outcome = solveWoundTurns(winding, target);
    ASSERT_TRUE(std::holds_alternative<TurnsAnswer>(outcome));
    const TurnsAnswer& answer = std::get<TurnsAnswer>(outcome);
    const double n = answer.whole.turns;
    EXPECT_EQ(n, std::ceil(n));
    EXPECT_GE(n, 1.0);
    EXPECT_GE(answer.whole.microhenries, target);
    EXPECT_EQ(answer.whole.microhenries, figureAt(winding, n));
    EXPECT_EQ(answer.whole.length, n * winding.pitch);
    ASSERT_EQ(answer.below.has_value(), n > 1.0);
    if (answer.below) {
        EXPECT_EQ(answer.below->turns, n - 1.0);
        EXPECT_LT(answer.below->microhenries, target);
    }
    const double exact = answer.exact.turns;
    EXPECT_GE(exact, 1.0);
    EXPECT_LE(exact, n);
    EXPECT_GE(answer.exact.microhenries, target);
    if (exact > 1.0) {
        EXPECT_LT(figureAt(winding, std::nextafter(exact, 0.0)), target);
    }
}

constexpr WoundWinding kTwentyMillimetreFormer{20, 1, 1, 1};

TEST(WoundTurns, TenMicrohenriesOnATwentyMillimetreFormer) {
    // 1 mm wire on a 20 mm former: 31 turns give about 9.99 µH, 32 turns 10.40 µH.
    const WoundTurnsOutcome outcome = solveWoundTurns(kTwentyMillimetreFormer, 10.0);
    ASSERT_TRUE(std::holds_alternative<TurnsAnswer>(outcome));
    EXPECT_EQ(std::get<TurnsAnswer>(outcome).whole.turns, 32);
    expectAnswerRules(kTwentyMillimetreFormer, 10.0);
}

TEST(WoundTurns, TargetsAtAndAroundWholeTurns) {
    // A target equal to the figure at whole turns is reached there (n* may lie a few doubles
    // below, where rounding gives the figure the same last bit); a hair above it needs the next.
    for (const double turns : {1.0, 2.0, 7.0, 31.0, 1000.0}) {
        SCOPED_TRACE(turns);
        const double at = figureAt(kTwentyMillimetreFormer, turns);
        const auto exactly = std::get<TurnsAnswer>(solveWoundTurns(kTwentyMillimetreFormer, at));
        EXPECT_EQ(exactly.whole.turns, turns);
        EXPECT_LE(exactly.exact.turns, turns);
        EXPECT_NEAR(exactly.exact.turns, turns, 1e-14 * turns);
        const double above = std::nextafter(at, INFINITY);
        const auto past = std::get<TurnsAnswer>(solveWoundTurns(kTwentyMillimetreFormer, above));
        EXPECT_EQ(past.whole.turns, turns + 1);
        expectAnswerRules(kTwentyMillimetreFormer, above);
    }
}

TEST(WoundTurns, HugeTargetsAreReached) {
    // Coils some 1e300 times longer than wide: the figure stays finite (no square of l/D is
    // formed), so such targets have answers.
    for (const double target : {1e100, 1e200, 1e300}) {
        SCOPED_TRACE(target);
        expectAnswerRules(kTwentyMillimetreFormer, target);
    }
}

TEST(WoundTurns, OneTurnAlreadyReaches) {
    const auto answer = std::get<TurnsAnswer>(solveWoundTurns(kTwentyMillimetreFormer, 1e-6));
    EXPECT_EQ(answer.whole.turns, 1);
    EXPECT_EQ(answer.exact.turns, 1);
    EXPECT_FALSE(answer.below.has_value());
}

TEST(WoundTurns, RandomWindingsAndTargets) {
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> decades(-3, 3);
    std::uniform_real_distribution<double> fraction(0, 1);
    for (int i = 0; i < 2000; ++i) {
        const double d = std::pow(10.0, decades(random));
        const WoundWinding winding{.coilDiameter = std::pow(10.0, decades(random)),
                                   .wireDiameter = d,
                                   .copperDiameter = d * (0.5 + 0.5 * fraction(random)),
                                   .pitch = d * (1 + 3 * fraction(random))};
        // Targets from below one turn's figure to that of about a million turns.
        const double target = figureAt(winding, 1.0) * std::pow(10.0, 7 * fraction(random) - 0.5);
        SCOPED_TRACE(testing::Message()
                     << winding.coilDiameter << ' ' << winding.wireDiameter << ' '
                     << winding.copperDiameter << ' ' << winding.pitch << " target " << target);
        expectAnswerRules(winding, target);
    }
}

TEST(WoundTurns, Refusals) {
    const struct {
        const char* name;
        WoundWinding winding;
        double target;
        WoundRefusal refusal;
    } rows[] = {
        {"target zero", kTwentyMillimetreFormer, 0, WoundRefusal::NotAboveZero},
        {"target negative", kTwentyMillimetreFormer, -3, WoundRefusal::NotAboveZero},
        {"no former", {0, 1, 1, 1}, 10, WoundRefusal::NotAboveZero},
        {"copper over the wire", {20, 1, 2, 1}, 10, WoundRefusal::CopperAboveWire},
        {"pitch under the wire", {20, 1, 1, 0.5}, 10, WoundRefusal::PitchBelowWire},
        {"beyond any number of turns", kTwentyMillimetreFormer, 1e308, WoundRefusal::OutOfRange},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const WoundTurnsOutcome outcome = solveWoundTurns(row.winding, row.target);
        ASSERT_TRUE(std::holds_alternative<WoundRefusal>(outcome));
        EXPECT_EQ(std::get<WoundRefusal>(outcome), row.refusal);
    }
}

TEST(WoundTexts, ReadAsTheBoxesReadThem) {
    // Empty or blank optional boxes are the wire diameter; the others read as 計算 reads.
    const auto close = std::get<WoundFigures>(woundFigures({"19", "1", "20", "", "　 "}));
    const auto spelled = std::get<WoundFigures>(woundFigures({"19㎜", " 1", "20", "1", "1"}));
    EXPECT_EQ(close.wound.microhenries, spelled.wound.microhenries);
    const WoundReadout readout = readWoundFigures(close);
    EXPECT_EQ(readout.length, "20.");
    EXPECT_EQ(readout.woundInductance, "5.2211");
    // The program's own figure for b = 19, a = 20, 20 turns: its logarithmic form, 13.574233…
    EXPECT_EQ(readout.programInductance, "13.5742");
    EXPECT_EQ(readout.wireLength, "1256.8");
    EXPECT_EQ(readout.resistance, ".0276");
}

TEST(WoundTexts, RefusedTextsNameTheirReason) {
    const struct {
        const char* name;
        WoundTexts texts;
        WoundRefusal refusal;
    } rows[] = {
        {"empty turns", {"19", "1", ""}, WoundRefusal::NotAboveZero},
        {"copper text with no number", {"19", "1", "20", "abc"}, WoundRefusal::NotAboveZero},
        {"copper thicker", {"19", "1", "20", "1.2"}, WoundRefusal::CopperAboveWire},
        {"pitch too small", {"19", "1", "20", "", ".5"}, WoundRefusal::PitchBelowWire},
        {"half a turn", {"19", "1", ".5"}, WoundRefusal::BelowOneTurn},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const WoundFiguresOutcome outcome = woundFigures(row.texts);
        ASSERT_TRUE(std::holds_alternative<WoundRefusal>(outcome));
        EXPECT_EQ(std::get<WoundRefusal>(outcome), row.refusal);
        for (const auto language : layout::kLanguages) {
            EXPECT_FALSE(refusalText(row.refusal, language).empty());
        }
    }
}

}  // namespace
}  // namespace aircoil
