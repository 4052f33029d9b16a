#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace aircoil {

// One step of strict UTF-8 decoding: the code point at the front of `text` and how many bytes
// it takes. No value for a malformed, overlong, surrogate or truncated sequence, which readers
// treat as a character that is not part of a number.
struct DecodedChar {
    char32_t codePoint;
    std::size_t length;
};

std::optional<DecodedChar> decodeUtf8(std::string_view text);

}  // namespace aircoil
