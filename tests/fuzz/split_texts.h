#pragma once

// Splits fuzz input into a fixed number of texts at 0x01 bytes (the rest goes into the last).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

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
