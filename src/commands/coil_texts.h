#pragma once

#include <string_view>

namespace aircoil {

// A coil as the user typed it: three UTF-8 texts, each read with readNumber. Fill it by name,
// so that a swap cannot compile silently:
//   CoilTexts{.coilDiameter = "20", .wireDiameter = "1", .turns = "20"}
struct CoilTexts {
    std::string_view coilDiameter;  // b, in millimetres
    std::string_view wireDiameter;  // in millimetres; turns × wire diameter is the length a
    std::string_view turns;
};

}  // namespace aircoil
