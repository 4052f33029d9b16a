#include "chart/search_chart.h"

#include <algorithm>
#include <utility>

namespace aircoil {

ChartPoint chartPoint(const SearchRowValues& row) {
    const std::optional<double>& value =
        row.regime == CoilRegime::RationalForm ? row.rational : row.logarithmic;
    return {row.turnValue, value.value_or(0.0), row.regime};
}

ChartRows pullChartRows(SearchRun& run, std::size_t rowLimit) {
    ChartRows rows;
    while (const std::optional<PrintLine> line = run.next()) {
        if (line->isBlank()) continue;
        if (rows.points.size() == rowLimit) {
            rows.beyondLimit = true;
            break;
        }
        rows.points.push_back(chartPoint(run.rowValues()));
    }
    return rows;
}

namespace {

std::vector<ChartLine> curveStretches(const std::vector<ChartPoint>& points) {
    std::vector<ChartLine> lines;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CoilRegime regime = points[i].regime;
        if (!lines.empty() && lines.back().regime == regime) {
            lines.back().last = i;
        } else {
            lines.push_back({regime, i == 0 ? 0 : i - 1, i});
        }
    }
    return lines;
}

}  // namespace

std::optional<SearchChart> makeSearchChart(std::vector<ChartPoint> points) {
    if (points.empty()) return std::nullopt;
    const auto [leastTurns, mostTurns] = std::minmax_element(
        points.begin(), points.end(),
        [](const ChartPoint& a, const ChartPoint& b) { return a.turnValue < b.turnValue; });
    const auto [leastValue, mostValue] = std::minmax_element(
        points.begin(), points.end(),
        [](const ChartPoint& a, const ChartPoint& b) { return a.microhenries < b.microhenries; });
    SearchChart chart;
    chart.turnAxis = linearAxis(leastTurns->turnValue, mostTurns->turnValue);
    chart.inductanceAxis = valueAxis(leastValue->microhenries, mostValue->microhenries);
    chart.lines = curveStretches(points);
    chart.points = std::move(points);
    return chart;
}

}  // namespace aircoil
