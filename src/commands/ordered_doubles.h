#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace aircoil {

// The positive finite doubles in their order. For x, y > 0, x < y exactly when the bit pattern
// of x, read as an unsigned integer, is below that of y, and neighbouring doubles have
// neighbouring patterns; so a search over the patterns reaches every double, the last bit
// included, and halving a range of at most 2^63 patterns ends after at most 63 steps.
using DoubleBits = std::uint64_t;

inline constexpr DoubleBits kSmallestPositiveBits = 1;                   // 4.9e-324, subnormal
inline constexpr DoubleBits kLargestFiniteBits = 0x7FEF'FFFF'FFFF'FFFF;  // 1.8e308

// Through memcpy rather than std::bit_cast, which the C++ library of the WebAssembly build
// (emscripten 3.1.6) lacks; compilers turn either into a plain move.
inline double fromBits(DoubleBits bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
inline DoubleBits toBits(double positive) {
    DoubleBits bits;
    std::memcpy(&bits, &positive, sizeof bits);
    return bits;
}

// Halves (below, at], where `reached` does not hold at `below` and holds at `at`, down to two
// neighbouring patterns, and gives the upper one.
template <class Predicate>
DoubleBits halveTo(DoubleBits below, DoubleBits at, Predicate reached) {
    while (at - below > 1) {
        const DoubleBits middle = below + (at - below) / 2;
        (reached(fromBits(middle)) ? at : below) = middle;
    }
    return at;
}

// The first pattern in [first, last] at which `reached` holds, for a predicate that is false
// up to some double and true from there on; no value when it does not hold at `last`. Over a
// predicate that is not of that shape it still gives a pattern at which `reached` holds and
// does not hold one pattern below (unless that is `first`), one of possibly several.
template <class Predicate>
std::optional<DoubleBits> firstReached(DoubleBits first, DoubleBits last, Predicate reached) {
    if (first > last || !reached(fromBits(last))) return std::nullopt;
    if (reached(fromBits(first))) return first;
    return halveTo(first, last, reached);
}

// The same, from a double near the answer: the range around `start` that holds the first
// pattern is found first, by steps of `firstStep` patterns that double each time, then halved.
// From a start a few doubles off, with a first step of 1, that takes a few steps each way; with
// the default first step of one binade (2^52 patterns, a factor of two), values far from the
// answer (subnormal or overflowing intermediates, which are slow to compute) are not touched
// when `start` is within a few factors of two of it, and no more than 11 steps are added when
// it is not. The steps pass 2^63, the most patterns a range holds, after at most 63 doublings.
inline constexpr DoubleBits kOneBinade = DoubleBits{1} << 52;

template <class Predicate>
std::optional<DoubleBits> firstReachedFrom(DoubleBits first, DoubleBits last, DoubleBits start,
                                           Predicate reached, DoubleBits firstStep = kOneBinade) {
    if (first > last) return std::nullopt;
    start = std::clamp(start, first, last);
    DoubleBits step = std::max<DoubleBits>(firstStep, 1);
    if (reached(fromBits(start))) {
        DoubleBits at = start;
        for (;;) {
            const DoubleBits below = at - first > step ? at - step : first;
            if (!reached(fromBits(below))) return halveTo(below, at, reached);
            if (below == first) return first;
            at = below;
            step *= 2;
        }
    }
    DoubleBits below = start;
    for (;;) {
        const DoubleBits above = last - below > step ? below + step : last;
        if (reached(fromBits(above))) return halveTo(below, above, reached);
        if (above == last) return std::nullopt;
        below = above;
        step *= 2;
    }
}

}  // namespace aircoil
