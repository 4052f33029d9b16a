#include "chart/chart_layout.h"

#include <algorithm>

#include "text/format_number.h"
#include "text/number_pattern.h"

namespace aircoil::chart_layout {
namespace {

constexpr double kTitleBand = kFontPixels + 2 * kGap;  // an axis title and the room around it

std::size_t longestLabel(const ChartAxis& axis) {
    std::size_t longest = 1;
    for (const AxisTick& tick : axis.ticks) longest = std::max(longest, tick.label.size());
    return longest;
}

constexpr NumberPattern kTurnValuePattern = fixedPattern("###.##");

std::string turnsText(double value) { return formatNumber(value, kTurnValuePattern).value_or(""); }
std::string inductanceText(double value) {
    return formatNumber(value, kInductancePattern).value_or("");
}

// A number as the window writes it ("6.", ".16", "-.5") as a person reads it aloud: no point
// without decimals after it, a zero before a point that starts the number ("6", "0.16",
// "-0.5").
std::string spokenNumber(std::string text) {
    if (text.ends_with('.')) text.pop_back();
    const std::size_t digits = text.starts_with('-') ? 1 : 0;
    if (text.size() == digits || text[digits] == '.') text.insert(digits, "0");
    return text;
}

}  // namespace

PlotArea plotArea(const SearchChart& chart, double width, double height) {
    const double left = kTitleBand +
                        static_cast<double>(longestLabel(chart.inductanceAxis)) * kLabelAdvance +
                        kGap + kTickLength;
    const double bottomMargin = kTickLength + kGap + kFontPixels + kTitleBand;
    // The last turn label is centred on the axis's end: room for its right half.
    const double right = std::max(
        kMarginRight, static_cast<double>(longestLabel(chart.turnAxis)) * kLabelAdvance / 2 + kGap);
    return {left, kMarginTop, std::max(1.0, width - left - right),
            std::max(1.0, height - kMarginTop - bottomMargin)};
}

PlotPosition plotPosition(const SearchChart& chart, const PlotArea& area, double turnValue,
                          double microhenries) {
    return {area.left + chart.turnAxis.fraction(turnValue) * area.width,
            area.bottom() - chart.inductanceAxis.fraction(microhenries) * area.height};
}

std::string chartDescription(const SearchChart& chart, layout::Language language) {
    const bool english = language == layout::Language::English;
    // The sentence's joints in each language; numbers and the legend's conditions go between.
    // Japanese writes the numbers as the window does ("6."), English as a person reads them
    // ("6", "0.16").
    struct Words {
        std::string_view formTurns, to, comma, points, inductance, unit, logarithmic, stop;
    };
    static constexpr Words kJapanese{"T ",   " … ",          "、", " 点。", "インダクタンス ",
                                     " μＨ", "（対数目盛）", "。"};
    static constexpr Words kEnglish{
        "turns ", " to ", ", ", " points. ", "Inductance ", " µH", " (logarithmic scale)", ". "};
    const Words& words = english ? kEnglish : kJapanese;
    const auto number = [english](std::string text) {
        return english ? spokenNumber(std::move(text)) : text;
    };
    const auto [least, most] = std::minmax_element(
        chart.points.begin(), chart.points.end(),
        [](const ChartPoint& a, const ChartPoint& b) { return a.microhenries < b.microhenries; });
    // Japanese opens with the turn axis's title, English with the word alone ("Turns 6 to 13").
    std::string text = (english ? std::string("Turns ")
                                : std::string(layout::kTurnAxisTitles.in(language)) + " ") +
                       number(turnsText(chart.points.front().turnValue)) + std::string(words.to) +
                       number(turnsText(chart.points.back().turnValue)) + std::string(words.comma) +
                       std::to_string(chart.points.size()) + std::string(words.points) +
                       std::string(words.inductance) + number(inductanceText(least->microhenries)) +
                       std::string(words.to) + number(inductanceText(most->microhenries)) +
                       std::string(words.unit);
    if (chart.inductanceAxis.scale == AxisScale::Logarithmic) text += words.logarithmic;
    text += words.stop;
    for (std::size_t k = 0; k < chart.lines.size(); ++k) {
        const ChartLine& line = chart.lines[k];
        // A stretch after the first starts on the previous form's last point.
        const std::size_t first = k == 0 ? line.first : line.first + 1;
        text += std::string(line.regime == CoilRegime::RationalForm
                                ? layout::kRationalLegends.in(language)
                                : layout::kLogarithmicLegends.in(language)) +
                ": " + std::string(words.formTurns) +
                number(turnsText(chart.points[first].turnValue)) + std::string(words.to) +
                number(turnsText(chart.points[line.last].turnValue)) + std::string(words.stop);
    }
    if (english && text.ends_with(' ')) text.pop_back();
    return text;
}

}  // namespace aircoil::chart_layout
