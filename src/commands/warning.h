#pragma once

#include <string_view>

namespace aircoil {

// The program's one message: shown in a modal warning box, several times in a row, when the
// inputs cannot be used.
inline constexpr std::string_view kWarningText = "ゼロ以上再入力";
inline constexpr int kWarningRepeats = 3;

}  // namespace aircoil
