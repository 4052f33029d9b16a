#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace aircoil {

// "00" to "99", for writing digits two at a time.
inline constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The most digits a std::uint64_t has (18446744073709551615).
inline constexpr std::size_t kMostDigits = 20;

// Writes the eight decimal digits of `number` (below 10^8), zeros in front included, so that
// they end just before `end`; answers where they begin. By multiplications only: with
// M = ⌈2^47 / 10^6⌉, y = number · M is number / 10^6 in fixed point with 47 bits of
// fraction, too large by less than 4.6e-7 (number · 0.65 / 2^47). Its integer part is the
// first two digits; multiplying the fraction by 100 gives the next two, three times over, the
// error growing to at most 0.46 of the last unit, so that it never carries into a digit.
inline char* writeEightDigitsBefore(char* end, std::uint32_t number) {
    constexpr int kFractionBits = 47;
    constexpr std::uint64_t kFraction = (std::uint64_t{1} << kFractionBits) - 1;
    constexpr std::uint64_t kMultiplier = 140'737'489;  // ⌈2^47 / 10^6⌉
    std::uint64_t y = number * kMultiplier;
    for (char* pair = end - 8; pair != end; pair += 2) {
        const std::size_t digits = 2 * static_cast<std::size_t>(y >> kFractionBits);
        pair[0] = kDigitPairs[digits];
        pair[1] = kDigitPairs[digits + 1];
        y = (y & kFraction) * 100;
    }
    return end - 8;
}

// Writes the decimal digits of `number` ("0" for 0) so that they end just before `end`, and
// answers where they begin: the same digits std::to_chars writes, from the last eight at a
// time, then two at a time, so that no count of the digits is needed first. `end` needs
// kMostDigits bytes before it.
inline char* writeDigitsBefore(char* end, std::uint64_t number) {
    constexpr std::uint64_t kEightDigits = 100'000'000;
    while (number >= kEightDigits) {
        end = writeEightDigitsBefore(end, static_cast<std::uint32_t>(number % kEightDigits));
        number /= kEightDigits;
    }
    auto rest = static_cast<std::uint32_t>(number);
    while (rest >= 100) {
        const std::size_t pair = 2 * static_cast<std::size_t>(rest % 100);
        rest /= 100;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    }
    if (rest >= 10) {
        const std::size_t pair = 2 * static_cast<std::size_t>(rest);
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    } else {
        *--end = static_cast<char>('0' + rest);
    }
    return end;
}

}  // namespace aircoil
