#pragma once

#include <variant>

#include "commands/turns_command.h"
#include "model/wound_coil.h"

namespace aircoil {

// A former and a wire, without the turns: what stays fixed while the turns for a target are
// sought on the coil as wound. Millimetres, as in WoundCoilSize.
struct WoundWinding {
    double coilDiameter;
    double wireDiameter;
    double copperDiameter;
    double pitch;
};

// The answer for a target on the coil as wound, in TurnsAnswer's terms (length = turns × pitch,
// inductance = the figure as wound):
//  - whole: the smallest whole N >= 1 whose figure reaches the target;
//  - below: N − 1 when N > 1 (it falls short of the target);
//  - exact: the smallest double n* >= 1 whose figure reaches the target, to the last bit: its
//    figure reaches the target and that of the double below it does not (n* = 1 when one turn
//    already reaches it: below one turn there is no figure as wound).
// Refused as woundCoil refuses the winding (NotAboveZero also for a target not above zero), and
// OutOfRange when the figure leaves the range of a double before it reaches the target.
using WoundTurnsOutcome = std::variant<TurnsAnswer, WoundRefusal>;

WoundTurnsOutcome solveWoundTurns(const WoundWinding& winding, double targetMicrohenries);

}  // namespace aircoil
