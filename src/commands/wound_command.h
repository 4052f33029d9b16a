#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "commands/wound_turns.h"
#include "layout/languages.h"
#include "layout/wound_words.h"
#include "model/wound_coil.h"

namespace aircoil {

// A coil as wound, as typed: each text read with readNumber, as the window reads a box. The copper
// diameter and the pitch may be left empty (or blank): then they are the wire diameter, bare
// wire wound turn against turn, the window's coil.
//   WoundTexts{.coilDiameter = "19", .wireDiameter = "1", .turns = "20"}
struct WoundTexts {
    std::string_view coilDiameter;         // b, the former's diameter, millimetres
    std::string_view wireDiameter;         // d, over its insulation, millimetres
    std::string_view turns;                // n >= 1
    std::string_view copperDiameter = {};  // c <= d; empty: d
    std::string_view pitch = {};           // p >= d; empty: d
};

// The same former and wire with a target instead of turns (turns as wound).
struct WoundTargetTexts {
    std::string_view coilDiameter;
    std::string_view wireDiameter;
    std::string_view inductance;  // the target, in microhenries
    std::string_view copperDiameter = {};
    std::string_view pitch = {};
};

// Both figures for one coil: the coil as wound, and the program's own figure (what 計算 shows
// for the same coil diameter, wire diameter and turns), which is absent only where the
// program's model has no value.
struct WoundFigures {
    WoundCoil wound;
    std::optional<double> programMicrohenries;
};

using WoundFiguresOutcome = std::variant<WoundFigures, WoundRefusal>;

// Reads the texts (an empty copper diameter or pitch is the wire diameter) and gives both figures,
// or why there is no figure as wound.
WoundFiguresOutcome woundFigures(const WoundTexts& texts);

// Reads the texts and solves for the turns as wound.
WoundTurnsOutcome solveWoundTurns(const WoundTargetTexts& texts);

// Both figures as the window's boxes write numbers: lengths through the length pattern
// ("####.##"), inductances and the resistance through the inductance pattern ("###.####").
// The program's figure is empty where it has no value.
struct WoundReadout {
    std::string length;
    std::string woundInductance;
    std::string programInductance;
    std::string wireLength;
    std::string resistance;

    friend bool operator==(const WoundReadout&, const WoundReadout&) = default;
};

WoundReadout readWoundFigures(const WoundFigures& figures);

// Why there is no figure as wound, in a sentence of the language asked for.
std::string_view refusalText(WoundRefusal refusal, layout::Language language);

}  // namespace aircoil
