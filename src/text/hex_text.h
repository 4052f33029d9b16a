#pragma once

// Bytes as hexadecimal digits: the one writer of a JSON escape ("\u001f") and of a colour as
// style sheets, SVG, the page's scene and the layout table write it ("#d8e4f8").

#include <cstdint>
#include <string>

namespace aircoil {

// `byte` as two lower-case hexadecimal digits.
void appendHexByte(std::string& out, std::uint8_t byte);

// A colour as "#rrggbb", lower-case.
void appendHexColour(std::string& out, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// The same for anything with red, green and blue bytes (layout::Rgb).
template <typename Colour>
std::string hexColour(const Colour& colour) {
    std::string text;
    appendHexColour(text, colour.red, colour.green, colour.blue);
    return text;
}

}  // namespace aircoil
