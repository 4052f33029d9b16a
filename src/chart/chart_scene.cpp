#include "chart/chart_scene.h"

namespace aircoil {
namespace {

using namespace chart_layout;

constexpr double kCentreToBaseline = 0.35 * kFontPixels;  // a digit's middle to its baseline
constexpr double kLegendSpacing = 24.0;

void addTurnAxis(ChartScene& scene, const SearchChart& chart) {
    const PlotArea& plot = scene.plot;
    for (const AxisTick& tick : chart.turnAxis.ticks) {
        const double x = plotPosition(chart, plot, tick.value, chart.inductanceAxis.low).x;
        if (x > plot.left + 0.5)
            scene.lines.push_back({x, plot.top, x, plot.bottom(), kGridColour});
        scene.lines.push_back({x, plot.bottom(), x, plot.bottom() + kTickLength, kAxisColour});
        scene.texts.push_back(
            {x, plot.bottom() + kTickLength + kGap + kFontPixels, tick.label, TextAnchor::Middle});
    }
}

void addInductanceAxis(ChartScene& scene, const SearchChart& chart) {
    const PlotArea& plot = scene.plot;
    for (const AxisTick& tick : chart.inductanceAxis.ticks) {
        const double y = plotPosition(chart, plot, chart.turnAxis.low, tick.value).y;
        if (y < plot.bottom() - 0.5)
            scene.lines.push_back({plot.left, y, plot.right(), y, kGridColour});
        scene.lines.push_back({plot.left - kTickLength, y, plot.left, y, kAxisColour});
        scene.texts.push_back(
            {plot.left - kTickLength - kGap, y + kCentreToBaseline, tick.label, TextAnchor::End});
    }
}

void addFrameAndTitles(ChartScene& scene, layout::Language language) {
    const PlotArea& plot = scene.plot;
    scene.lines.push_back({plot.left, plot.top, plot.left, plot.bottom(), kAxisColour});
    scene.lines.push_back({plot.left, plot.bottom(), plot.right(), plot.bottom(), kAxisColour});
    scene.texts.push_back({plot.left + plot.width / 2, scene.height - kGap - 2.0,
                           std::string(layout::kTurnAxisTitles.in(language)), TextAnchor::Middle});
    scene.texts.push_back({kGap + kFontPixels, plot.top + plot.height / 2,
                           std::string(layout::kInductanceAxisTitles.in(language)),
                           TextAnchor::Middle, true});
}

void addLegend(ChartScene& scene, layout::Language language) {
    const double y = scene.plot.top / 2;
    double x = scene.plot.left;
    for (const CoilRegime regime : {CoilRegime::RationalForm, CoilRegime::LogarithmicForm}) {
        const std::string_view label = regime == CoilRegime::RationalForm
                                           ? layout::kRationalLegends.in(language)
                                           : layout::kLogarithmicLegends.in(language);
        scene.curves.push_back({regime, {{x, y}, {x + kLegendLineLength, y}}, true});
        scene.markers.push_back({regime, x + kLegendLineLength / 2, y, true});
        x += kLegendLineLength + kGap;
        scene.texts.push_back({x, y + kCentreToBaseline, std::string(label), TextAnchor::Start});
        x += static_cast<double>(label.size()) * kLabelAdvance + kLegendSpacing;
    }
}

void addCurve(ChartScene& scene, const SearchChart& chart) {
    for (const ChartLine& line : chart.lines) {
        SceneCurve curve{line.regime, {}, false};
        for (std::size_t i = line.first; i <= line.last; ++i) {
            curve.points.push_back(plotPosition(chart, scene.plot, chart.points[i]));
        }
        scene.curves.push_back(std::move(curve));
    }
    if (!drawsMarkers(chart)) return;
    for (const ChartPoint& point : chart.points) {
        const PlotPosition at = plotPosition(chart, scene.plot, point);
        scene.markers.push_back({point.regime, at.x, at.y, false});
    }
}

}  // namespace

ChartScene chartScene(const std::optional<SearchChart>& chart, double width, double height,
                      layout::Language language) {
    const SearchChart blank{};
    const SearchChart& shown = chart ? *chart : blank;
    ChartScene scene{width, height, plotArea(shown, width, height), {}, {}, {}, {}};
    addTurnAxis(scene, shown);
    addInductanceAxis(scene, shown);
    addFrameAndTitles(scene, language);
    addLegend(scene, language);
    addCurve(scene, shown);
    return scene;
}

}  // namespace aircoil
