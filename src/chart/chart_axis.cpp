#include "chart/chart_axis.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <fast_float/fast_float.h>

#include "text/format_number.h"

namespace aircoil {
namespace {

constexpr double kIntervals = 5.0;             // a linear axis aims at about five steps
constexpr double kNarrowest = 1e-10;           // half-span below this share of the magnitude
constexpr double kSmallestHalfSpan = 1e-306;   // keeps steps and their labels normal doubles
constexpr std::size_t kPlainLabelLength = 10;  // longer labels are written with a power of ten
constexpr int kMostDecadeTicks = 8;
constexpr double kHuge = std::numeric_limits<double>::max();

// 10^exponent rounded once to the nearest double (infinity above the largest, zero below the
// smallest), read from its decimal text: the C libraries' pow may be an ulp off for some
// exponents, and not the same ulp on every platform, which would give the desktop and the page
// different axis ends. Read by fast_float, the reader readNumber uses, rather than strtod, whose
// long double arithmetic would add its own code to the page's WebAssembly core.
double powerOfTen(int exponent) {
    std::array<char, 16> text{'1', 'e'};
    const auto written = std::to_chars(text.data() + 2, text.data() + text.size(), exponent);
    double value = 0.0;
    fast_float::from_chars(text.data(), written.ptr, value);
    return value;
}

// The exponent k with 10^k <= x < 10^(k+1), for x > 0.
int floorLog10(double x) {
    auto k = static_cast<int>(std::floor(std::log10(x)));
    if (powerOfTen(k) > x) --k;       // log10 rounded up across a power of ten
    if (powerOfTen(k + 1) <= x) ++k;  // or down
    return k;
}

int ceilLog10(double x) {
    const int k = floorLog10(x);
    return powerOfTen(k) == x ? k : k + 1;
}

// A step of 1, 2 or 5 × 10^exponent.
struct Step {
    int mantissa;
    int exponent;

    // k steps from zero, the decimal k × mantissa × 10^exponent rounded once to a double.
    double times(double k) const {
        const double digits = k * mantissa;
        return exponent >= 0 ? digits * powerOfTen(exponent) : digits / powerOfTen(-exponent);
    }
};

// The least 1, 2 or 5 × 10^k at or above `raw` (finite, above zero).
Step roundStep(double raw) {
    const int exponent = floorLog10(raw);
    for (const int mantissa : {1, 2, 5}) {
        const Step step{mantissa, exponent};
        if (step.times(1.0) >= raw) return step;
    }
    return Step{1, exponent + 1};
}

std::string plainLabel(double value, int decimals) {
    return formatNumber(value, NumberPattern{"", "", decimals}).value_or("");
}

// The value as a mantissa and a power of ten: "2.e300", "1.5e-12"; zero stays ".".
std::string powerLabel(double value, int exponent, int decimals) {
    if (value == 0.0) return plainLabel(value, 0);
    const std::string suffix = "e" + std::to_string(exponent);
    const double mantissa = value / powerOfTen(exponent);
    return formatNumber(mantissa, NumberPattern{"", suffix, decimals}).value_or("");
}

bool fitsPlainly(const std::vector<AxisTick>& ticks) {
    return std::all_of(ticks.begin(), ticks.end(),
                       [](const AxisTick& tick) { return tick.label.size() <= kPlainLabelLength; });
}

void labelLinearTicks(std::vector<AxisTick>& ticks, const Step& step) {
    const int decimals = std::max(0, -step.exponent);
    double largest = 0.0;
    for (AxisTick& tick : ticks) {
        tick.label = plainLabel(tick.value, decimals);
        largest = std::max(largest, std::fabs(tick.value));
    }
    if (fitsPlainly(ticks) || largest == 0.0) return;
    const int exponent = floorLog10(largest);
    for (AxisTick& tick : ticks) {
        tick.label = powerLabel(tick.value, exponent, std::max(0, exponent - step.exponent));
    }
}

// Widens a range too narrow to draw to one unit of its middle's leading digit either side.
void widenNarrowRange(double& least, double& greatest) {
    const double magnitude = std::max(std::fabs(least), std::fabs(greatest));
    const double half = greatest / 2 - least / 2;
    if (half > kNarrowest * magnitude && half >= kSmallestHalfSpan) return;
    const double middle = least / 2 + greatest / 2;
    const double unit =
        middle == 0.0 ? 1.0
                      : std::max(powerOfTen(floorLog10(std::fabs(middle))), kSmallestHalfSpan);
    least = std::max(middle - unit, -kHuge);
    greatest = std::min(middle + unit, kHuge);
}

}  // namespace

double ChartAxis::fraction(double value) const {
    if (scale == AxisScale::Logarithmic) {
        return (std::log10(value) - std::log10(low)) / (std::log10(high) - std::log10(low));
    }
    return (value / 2 - low / 2) / (high / 2 - low / 2);
}

ChartAxis linearAxis(double least, double greatest) {
    widenNarrowRange(least, greatest);
    const Step step = roundStep((greatest / 2 - least / 2) * (2.0 / kIntervals));
    double first = std::floor(least / step.times(1.0));
    double last = std::ceil(greatest / step.times(1.0));
    if (step.times(first) > least) first -= 1.0;  // a quotient rounded across an integer
    if (step.times(last) < greatest) last += 1.0;

    ChartAxis axis;
    axis.scale = AxisScale::Linear;
    // An end beyond the largest double stays at the value itself, without a tick.
    axis.low = std::isfinite(step.times(first)) ? step.times(first) : least;
    axis.high = std::isfinite(step.times(last)) ? step.times(last) : greatest;
    for (double k = first; k <= last; k += 1.0) {
        const double value = step.times(k);
        if (std::isfinite(value)) axis.ticks.push_back({value, {}});
    }
    labelLinearTicks(axis.ticks, step);
    return axis;
}

ChartAxis logarithmicAxis(double least, double greatest) {
    const int lowDecade = floorLog10(least);
    const int highDecade = std::max(ceilLog10(greatest), lowDecade + 1);
    ChartAxis axis;
    axis.scale = AxisScale::Logarithmic;
    // Decades past the normal doubles stay at the values themselves.
    const double lowPower = powerOfTen(lowDecade);
    const double highPower = powerOfTen(highDecade);
    axis.low = lowPower >= std::numeric_limits<double>::min() ? lowPower : least;
    axis.high = std::isfinite(highPower) ? highPower : greatest;

    constexpr std::array<int, 8> kDecadeSteps{1, 2, 5, 10, 20, 50, 100, 200};
    int every = kDecadeSteps.back();
    for (const int candidate : kDecadeSteps) {
        if ((highDecade - lowDecade) / candidate <= kMostDecadeTicks) {
            every = candidate;
            break;
        }
    }
    const int firstDecade =
        static_cast<int>(std::ceil(static_cast<double>(lowDecade) / every)) * every;
    for (int decade = firstDecade; decade <= highDecade; decade += every) {
        const double value = powerOfTen(decade);
        if (value >= axis.low && value <= axis.high) {
            axis.ticks.push_back({value, plainLabel(value, std::max(0, -decade))});
        }
    }
    if (!fitsPlainly(axis.ticks)) {
        for (AxisTick& tick : axis.ticks)
            tick.label = powerLabel(tick.value, floorLog10(tick.value), 0);
    }
    return axis;
}

ChartAxis valueAxis(double least, double greatest) {
    if (least > 0.0 && greatest > 1000.0 * least) return logarithmicAxis(least, greatest);
    return linearAxis(least, greatest);
}

}  // namespace aircoil
