#pragma once

// The numbers the core's C interface (core_api.h) shares with its callers: which input slot a
// text goes to, which pattern writes a number, what state a search is in. Declared here only:
// the build writes them for the page and its tests as core_interface.js (interface_js.cpp).

#include <array>
#include <cstddef>
#include <string_view>

extern "C" {

// Input slots.
enum AircoilSlot {
    kSlotCoilDiameter,
    kSlotWireDiameter,
    kSlotTurns,
    kSlotSteps,
    kSlotInductance,
    kSlotLanguage,
    kSlotCopperDiameter,
    kSlotPitch,
};

// The five number patterns of formatNumber.
enum AircoilPattern {
    kPatternInductance,
    kPatternLength,
    kPatternStep,
    kPatternRationalColumn,
    kPatternLogarithmicColumn,
};

// What aircoil_search_status answers.
enum AircoilSearchStatus { kSearchRunning, kSearchCompleted, kSearchStopped };
}

namespace aircoil::web {

// One number with the name the page knows it by.
template <typename Number>
struct NamedNumber {
    std::string_view name;
    Number value;
};

// Every number of each kind, in order: the n-th entry is number n.
inline constexpr std::array<NamedNumber<AircoilSlot>, 8> kSlots{{
    {"coilDiameter", kSlotCoilDiameter},
    {"wireDiameter", kSlotWireDiameter},
    {"turns", kSlotTurns},
    {"steps", kSlotSteps},
    {"inductance", kSlotInductance},  // the target of ターン数を求める, in microhenries
    {"language", kSlotLanguage},      // the language of the words in an answer: "ja" or "en"
    // The coil as wound's optional sizes, in millimetres: empty for the wire diameter.
    {"copperDiameter", kSlotCopperDiameter},
    {"pitch", kSlotPitch},
}};

inline constexpr std::array<NamedNumber<AircoilPattern>, 5> kPatterns{{
    {"inductance", kPatternInductance},
    {"length", kPatternLength},
    {"step", kPatternStep},
    {"rationalColumn", kPatternRationalColumn},
    {"logarithmicColumn", kPatternLogarithmicColumn},
}};

inline constexpr std::array<NamedNumber<AircoilSearchStatus>, 3> kSearchStatuses{{
    {"running", kSearchRunning},
    {"completed", kSearchCompleted},
    {"stopped", kSearchStopped},
}};

template <typename Number, std::size_t kCount>
constexpr bool numberedInOrder(const std::array<NamedNumber<Number>, kCount>& table) {
    for (std::size_t i = 0; i < kCount; ++i) {
        if (static_cast<std::size_t>(table[i].value) != i || table[i].name.empty()) return false;
    }
    return true;
}

static_assert(numberedInOrder(kSlots) && kSlots.back().value == kSlotPitch);
static_assert(numberedInOrder(kPatterns) && kPatterns.back().value == kPatternLogarithmicColumn);
static_assert(numberedInOrder(kSearchStatuses) && kSearchStatuses.back().value == kSearchStopped);

}  // namespace aircoil::web
