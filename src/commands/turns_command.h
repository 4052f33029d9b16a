#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace aircoil {

// What a person asks when they come with a target: the former, the wire and the inductance they
// need, as typed (each read with readNumber, exactly as the window reads a box).
//   TurnsTexts{.coilDiameter = "20", .wireDiameter = "1", .inductance = "10"}
struct TurnsTexts {
    std::string_view coilDiameter;  // b, in millimetres
    std::string_view wireDiameter;  // in millimetres
    std::string_view inductance;    // the target, in microhenries
};

// One close-wound coil on the given former and wire: L(turns) is the inductance 計算 shows for
// these turns (length = turns × wire diameter, the same model, nothing rounded).
struct TurnsPoint {
    double turns;
    double length;        // turns × wire diameter, in millimetres
    double microhenries;  // L(turns)

    friend bool operator==(const TurnsPoint&, const TurnsPoint&) = default;
};

// The answer for a target:
//  - whole: the smallest whole number of turns N >= 1 with L(N) >= target;
//  - below: N − 1 with L(N − 1) < target, present when N > 1, so both neighbours show. From
//    2^53 turns on, where N − 1 is no double, it is the whole double below N. It is missing
//    also when the model has no value for N − 1, which happens only at sizes far from any
//    coil, where its products leave the range of a double;
//  - exact: the smallest double n* > 0 with L(n*) >= target (it may lie below 1), to the last
//    bit: L(n*) >= target > L(the double below n*).
// "Smallest" matters where the two forms meet (2·length = coil diameter): the logarithmic form
// starts about a tenth of a per cent above where the rational form ends, and a target inside
// that step is reached by the first turns of the logarithmic form. Where the model's own
// intermediate values are subnormal (coil sizes near the ends of the double range) its result
// moves in coarse, uneven steps; n* is then a double where L crosses the target as above, not
// necessarily the first.
struct TurnsAnswer {
    TurnsPoint whole;
    std::optional<TurnsPoint> below;
    TurnsPoint exact;

    friend bool operator==(const TurnsAnswer&, const TurnsAnswer&) = default;
};

// No value when the coil diameter, the wire diameter or the target is not above zero (or not a
// number), or when no whole number of turns reaches the target: L leaves the range of a double
// first (also where turns below 1 would reach it but L has no value at 1, as for a wire of
// 1e199 mm). Front ends show the program's warning for it.
std::optional<TurnsAnswer> solveTurns(double coilDiameter, double wireDiameter,
                                      double targetMicrohenries);

// The same over the texts: reads the wire diameter, the coil diameter and the target, in that
// order, as 計算 reads its boxes.
std::optional<TurnsAnswer> solveTurns(const TurnsTexts& texts);

// The answer's numbers as texts: turns as a whole number ("12"), lengths through the length
// pattern and inductances through the inductance pattern (text/number_pattern.h).
struct TurnsReadout {
    std::string wholeTurns;
    std::string wholeLength;
    std::string wholeInductance;
    std::optional<std::string> belowTurns;  // present with `below`
    std::optional<std::string> belowLength;
    std::optional<std::string> belowInductance;
    std::string exactTurns;  // n* through the inductance pattern ("11.6731")
    std::string exactLength;

    friend bool operator==(const TurnsReadout&, const TurnsReadout&) = default;
};

TurnsReadout readTurnsAnswer(const TurnsAnswer& answer);

// What the ターン数を求める… window and `aircoil turns` show: the readout, or no value (the
// warning).
std::optional<TurnsReadout> TurnsCommand(const TurnsTexts& texts);

}  // namespace aircoil
