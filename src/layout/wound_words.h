#pragma once

// The words of the coil as wound, in both languages: why a size has no figure as wound.

#include "layout/languages.h"

namespace aircoil::layout {

inline constexpr Bilingual kCopperAboveWire{
    "銅線径は線径以下にしてください", "The copper diameter must not exceed the wire diameter"};
inline constexpr Bilingual kPitchBelowWire{"ピッチは線径以上にしてください",
                                           "The pitch must be at least the wire diameter"};
inline constexpr Bilingual kBelowOneTurn{"巻数は１以上にしてください", "Enter at least one turn"};
inline constexpr Bilingual kWoundOutOfRange{"計算できる大きさを超えています",
                                            "The coil is too large or too small to compute"};

}  // namespace aircoil::layout
