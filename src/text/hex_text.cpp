#include "text/hex_text.h"

#include <string_view>

namespace aircoil {

void appendHexByte(std::string& out, std::uint8_t byte) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    out += kDigits[byte >> 4U];
    out += kDigits[byte & 0xFU];
}

void appendHexColour(std::string& out, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    out += '#';
    for (const std::uint8_t channel : {red, green, blue}) appendHexByte(out, channel);
}

}  // namespace aircoil
