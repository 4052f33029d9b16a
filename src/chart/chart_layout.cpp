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

// The words that join a description's numbers, in each language.
struct DescriptionWords {
    std::string_view afterRange;   // after the turn range, before the point count
    std::string_view points;       // after the point count: the sentence's end
    std::string_view logarithmic;  // the inductance sentence's end on a logarithmic axis
    std::string_view end;          // any other sentence's end
};
constexpr DescriptionWords kJapaneseWords{"、", " 点。", "（対数目盛）。", "。"};
// English ends its sentences with semicolons: a number may end in a point ("10.").
constexpr DescriptionWords kEnglishWords{", ", " points; ", " (logarithmic scale); ", "; "};

// An axis title's words before its unit ("インダクタンス μＨ": "インダクタンス"), and its unit.
std::string_view titleWords(std::string_view title) { return title.substr(0, title.rfind(' ')); }
std::string_view titleUnit(std::string_view title) { return title.substr(title.rfind(' ') + 1); }

std::string turnsText(double value) { return formatNumber(value, kTurnValuePattern).value_or(""); }
std::string inductanceText(double value) {
    return formatNumber(value, kInductancePattern).value_or("");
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
    const DescriptionWords& words =
        language == layout::Language::English ? kEnglishWords : kJapaneseWords;
    const std::string_view inductanceTitle = layout::kInductanceAxisTitles.in(language);
    const auto [least, most] = std::minmax_element(
        chart.points.begin(), chart.points.end(),
        [](const ChartPoint& a, const ChartPoint& b) { return a.microhenries < b.microhenries; });
    std::string text = std::string(layout::kTurnAxisTitles.in(language)) + " " +
                       turnsText(chart.points.front().turnValue) + " … " +
                       turnsText(chart.points.back().turnValue) + std::string(words.afterRange) +
                       std::to_string(chart.points.size()) + std::string(words.points) +
                       std::string(titleWords(inductanceTitle)) + " " +
                       inductanceText(least->microhenries) + " … " +
                       inductanceText(most->microhenries) + " " +
                       std::string(titleUnit(inductanceTitle));
    text += chart.inductanceAxis.scale == AxisScale::Logarithmic ? words.logarithmic : words.end;
    for (std::size_t k = 0; k < chart.lines.size(); ++k) {
        const ChartLine& line = chart.lines[k];
        // A stretch after the first starts on the previous form's last point.
        const std::size_t first = k == 0 ? line.first : line.first + 1;
        const layout::Bilingual& legend = line.regime == CoilRegime::RationalForm
                                              ? layout::kRationalLegends
                                              : layout::kLogarithmicLegends;
        text += std::string(legend.in(language)) + ": T " +
                turnsText(chart.points[first].turnValue) + " … " +
                turnsText(chart.points[line.last].turnValue) + std::string(words.end);
    }
    if (text.ends_with("; ")) text.resize(text.size() - 2);
    return text;
}

}  // namespace aircoil::chart_layout
