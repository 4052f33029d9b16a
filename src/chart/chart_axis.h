#pragma once

#include <string>
#include <vector>

namespace aircoil {

// How values are spaced along an axis.
enum class AxisScale {
    Linear,
    Logarithmic,  // equal ratios take equal lengths; every value on the axis is above zero
};

// A tick: a round value (1, 2 or 5 × 10^k, or a multiple of such a step) and its label,
// written with formatNumber like every number the program shows.
struct AxisTick {
    double value;
    std::string label;

    friend bool operator==(const AxisTick&, const AxisTick&) = default;
};

// One axis of a chart: its ends, which hold every value plotted on it (low < high, both
// finite), and its ticks in ascending order between them.
struct ChartAxis {
    AxisScale scale = AxisScale::Linear;
    double low = 0.0;
    double high = 1.0;
    std::vector<AxisTick> ticks;

    // Where `value` lies along the axis: 0 at low, 1 at high, in proportion between (in
    // proportion to the logarithm on a logarithmic axis).
    double fraction(double value) const;
};

// A linear axis over finite values from `least` to `greatest` (least <= greatest). Its ends are
// ticks where they can be, so the axis starts and ends at round numbers. A range too narrow
// to tell apart in fifteen significant digits (one value, or equal values) is widened around
// its middle by one unit of its leading digit.
ChartAxis linearAxis(double least, double greatest);

// A logarithmic axis over values from `least` to `greatest` (0 < least <= greatest), from the
// power of ten at or below least to the one at or above greatest, with a tick at powers of ten.
ChartAxis logarithmicAxis(double least, double greatest);

// The axis for inductances: logarithmic when every value is above zero and they span more
// than three decades (greatest > 1000 × least), linear otherwise.
ChartAxis valueAxis(double least, double greatest);

}  // namespace aircoil
