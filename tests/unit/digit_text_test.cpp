// The digit writers against std::to_chars and printf: at every change in the number of digits,
// around every multiple of 10^8 where the writer splits a number, at the ends of the range,
// and at random values of every size; without writing outside the room they are given.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "text/digit_text.h"

namespace aircoil {
namespace {

constexpr char kGuard = '#';

// The digits writeDigitsBefore writes, checked for staying within its kMostDigits bytes.
std::string written(std::uint64_t number) {
    std::array<char, kMostDigits + 8> buffer;
    buffer.fill(kGuard);
    char* const end = buffer.data() + 4 + kMostDigits;
    char* const first = writeDigitsBefore(end, number);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(buffer[i], kGuard) << "written before its room: " << number;
        EXPECT_EQ(buffer[buffer.size() - 1 - i], kGuard) << "written after its end: " << number;
    }
    return std::string(first, end);
}

std::string byToChars(std::uint64_t number) {
    std::array<char, kMostDigits> text;
    char* const end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
    return std::string(text.data(), end);
}

std::vector<std::uint64_t> edges() {
    std::vector<std::uint64_t> numbers{0, std::numeric_limits<std::uint64_t>::max(),
                                       std::numeric_limits<std::uint64_t>::max() - 1};
    std::uint64_t power = 1;
    for (int digits = 1; digits < 20; ++digits) {
        power *= 10;  // 10^digits
        for (const std::uint64_t base : {power, 100'000'000 * (power / 10)}) {
            for (std::uint64_t offset = 0; offset < 3; ++offset) {
                numbers.push_back(base - 1 - offset);
                numbers.push_back(base + offset);
            }
        }
    }
    return numbers;
}

TEST(WriteDigits, AsToCharsAtTheEdges) {
    for (const std::uint64_t number : edges()) {
        ASSERT_EQ(written(number), byToChars(number)) << number;
    }
}

TEST(WriteDigits, AsToCharsAtRandomValuesOfEverySize) {
    std::mt19937_64 random(23);
    for (int i = 0; i < 300000; ++i) {
        const int bits = 1 + i % 64;
        const std::uint64_t number = random() >> (64 - bits);
        ASSERT_EQ(written(number), byToChars(number)) << number;
    }
}

std::string eightWritten(std::uint32_t number) {
    std::array<char, 12> buffer;
    buffer.fill(kGuard);
    char* const end = buffer.data() + 10;
    char* const first = writeEightDigitsBefore(end, number);
    EXPECT_EQ(first, end - 8);
    EXPECT_EQ(buffer[1], kGuard) << number;
    EXPECT_EQ(buffer[10], kGuard) << number;
    return std::string(first, end);
}

std::string byPrintf(std::uint32_t number) {
    std::array<char, 16> text;
    std::snprintf(text.data(), text.size(), "%08u", static_cast<unsigned>(number));
    return text.data();
}

// The multiplications are exact to within half a unit of the last digit for every number
// below 10^8: here one number in 97 of them, and the numbers beside multiples of each power
// of ten (the first 100,000 multiples of each), where digits carry.
TEST(WriteEightDigits, AsPrintfWithZerosInFront) {
    for (std::uint32_t number = 0; number < 100'000'000; number += 97) {
        ASSERT_EQ(eightWritten(number), byPrintf(number));
    }
    for (std::uint32_t power = 10; power <= 100'000'000; power *= 10) {
        for (std::uint32_t k = 1; k <= 100'000 && k <= 100'000'000 / power; ++k) {
            for (const std::uint32_t number : {k * power - 1, k * power, k * power + 1}) {
                if (number < 100'000'000) {
                    ASSERT_EQ(eightWritten(number), byPrintf(number));
                }
            }
        }
    }
}

}  // namespace
}  // namespace aircoil
