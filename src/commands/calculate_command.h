#pragma once

#include <string>
#include <string_view>

namespace aircoil {

// What the window does after a click on 計算. Whatever the kind, it first clears the print area.
struct CalculateOutcome {
    enum class Kind {
        Results,  // write inductanceText into Text5, then lengthText into Text3
        Warning,  // show `message` in a warning box `repeats` times, touch no text box
    };
    Kind kind = Kind::Warning;
    bool clearPrintArea = true;  // always: a stale search table goes even when input is refused
    std::string inductanceText;  // Results only
    std::string lengthText;      // Results only
    std::string message;         // Warning only
    int repeats = 0;             // Warning only
};

// The Calculate command, from the texts of Text2 (wire diameter, mm), Text1 (coil diameter b,
// mm) and Text4 (turns). Each input must read strictly above zero; inputs so extreme that the
// coil model has no value for them are refused the same way instead of showing inf or nan.
CalculateOutcome CalculateCommand(std::string_view textOfText2, std::string_view textOfText1,
                                  std::string_view textOfText4);

}  // namespace aircoil
