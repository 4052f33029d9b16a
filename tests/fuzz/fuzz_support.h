#pragma once

// Shared pieces of the fuzz targets: the property check that stops the run, the five
// patterns, how far a written number may read back from its value, and splitting one input
// into several box texts.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "text/number_pattern.h"

namespace aircoil::fuzz {

// A broken property is a finding: abort so that libFuzzer saves the input.
inline void require(bool condition) {
    if (!condition) std::abort();
}

inline const std::array<const NumberPattern*, 5> kAllPatterns = {
    &kInductancePattern, &kLengthPattern, &kStepPattern, &kRationalColumnPattern,
    &kLogarithmicColumnPattern};

// How far the text a pattern writes for `value` may read back from it: rounding to the
// pattern's decimals moves the value by at most half a unit of the last decimal, plus the
// 15-significant-digit writing it starts from.
inline double roundTripTolerance(double value, const NumberPattern& pattern) {
    return 0.5 * std::pow(10.0, -pattern.decimals) * (1 + 1e-9) + std::fabs(value) * 1e-14;
}

// Splits the input into N texts at 0x01 bytes; the rest goes into the last.
template <std::size_t N>
std::array<std::string_view, N> splitTexts(const std::uint8_t* data, std::size_t size) {
    std::array<std::string_view, N> texts{};
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (std::size_t i = 0; i + 1 < N; ++i) {
        const std::size_t cut = rest.find('\x01');
        texts[i] = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    texts[N - 1] = rest;
    return texts;
}

}  // namespace aircoil::fuzz
