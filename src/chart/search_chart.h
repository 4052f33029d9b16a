#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "chart/chart_axis.h"
#include "commands/search_command.h"
#include "model/coil_model.h"

namespace aircoil {

// One row of a search as a point of its chart: the turn value T, the inductance computed at
// that step and the form that gave it.
struct ChartPoint {
    double turnValue;
    double microhenries;
    CoilRegime regime;

    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// The point of a row, from the numbers SearchRun gives for it.
ChartPoint chartPoint(const SearchRowValues& row);

// The rows of a search, pulled up to a limit.
struct ChartRows {
    std::vector<ChartPoint> points;  // one per printed row, in printing order
    bool beyondLimit = false;        // the search has a row after the last one taken
};

// Pulls `run` until it ends or `rowLimit` rows are taken, then pulls once more to tell whether
// another row follows (beyondLimit). A step without a value ends the rows as it ends the table
// (run.status() says so): the chart ends with the last printed row. A huge step count costs
// only the rows taken.
ChartRows pullChartRows(SearchRun& run, std::size_t rowLimit);

// A stretch of the curve drawn in one form's style: from point `first` to point `last`. Each
// stretch after the first starts at the last point of the one before, so the curve is one line
// through every point; the segment into a point is drawn in the style of that point's form.
struct ChartLine {
    CoilRegime regime;
    std::size_t first;
    std::size_t last;

    friend bool operator==(const ChartLine&, const ChartLine&) = default;
};

// The chart of a search: its points, the curve's stretches, the turn value on a linear
// horizontal axis and the inductance on a vertical axis (logarithmic when the values span more
// than three decades, see valueAxis).
struct SearchChart {
    std::vector<ChartPoint> points;
    std::vector<ChartLine> lines;
    ChartAxis turnAxis;
    ChartAxis inductanceAxis;
};

// The chart of these points; none when there is no point.
std::optional<SearchChart> makeSearchChart(std::vector<ChartPoint> points);

}  // namespace aircoil
