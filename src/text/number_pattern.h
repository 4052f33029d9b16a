#pragma once

#include <optional>
#include <string_view>

namespace aircoil {

// A digit pattern such as "     ####.###    μＨ": literal text, one digit field of one or more
// '#', a point and zero or more '#', then literal text. The number of '#' before the point
// does not limit the integer digits; the number after it is the count of decimals shown.
struct NumberPattern {
    std::string_view prefix;
    std::string_view suffix;
    int decimals = 0;

    // No value when the text has no digit field of that form.
    static constexpr std::optional<NumberPattern> parse(std::string_view text) {
        const std::size_t start = text.find('#');
        if (start == std::string_view::npos) return std::nullopt;
        std::size_t i = start;
        while (i < text.size() && text[i] == '#') ++i;
        if (i == text.size() || text[i] != '.') return std::nullopt;
        const std::size_t point = i++;
        while (i < text.size() && text[i] == '#') ++i;
        return NumberPattern{text.substr(0, start), text.substr(i),
                             static_cast<int>(i - point - 1)};
    }
};

// Not constexpr, so that fixedPattern reaching it stops the compilation, naming it.
inline void digitPatternWithoutADigitField() {}

// A pattern fixed in the program's source: one without a digit field does not compile (also
// where the core is built without exceptions, for the page).
consteval NumberPattern fixedPattern(std::string_view text) {
    const std::optional<NumberPattern> pattern = NumberPattern::parse(text);
    if (!pattern) digitPatternWithoutADigitField();
    return *pattern;
}

// The five patterns the program shows numbers with.
inline constexpr NumberPattern kInductancePattern = fixedPattern("###.####");
inline constexpr NumberPattern kLengthPattern = fixedPattern("####.##");
inline constexpr NumberPattern kStepPattern = fixedPattern("###.## T");
inline constexpr NumberPattern kRationalColumnPattern = fixedPattern("     ####.###    μＨ");
inline constexpr NumberPattern kLogarithmicColumnPattern = fixedPattern("     ###.##   μＨ");

}  // namespace aircoil
