#include "commands/wound_turns.h"

#include <cmath>
#include <limits>
#include <optional>

#include "commands/ordered_doubles.h"

namespace aircoil {
namespace {

// Secant steps on ln L against ln n: the figure grows as n² for short coils and as n for long
// ones, smoothly, so a handful of steps bring the turns within a few parts in 10¹³; the last
// bits are then found on the doubles themselves.
constexpr int kSecantSteps = 40;
constexpr double kSecantSettled = 1e-13;
// The first step of the search on the doubles: 2^12 patterns, about 10⁻¹² of the turns.
constexpr DoubleBits kNearStep = DoubleBits{1} << 12;

class WoundCurve {
public:
    WoundCurve(const WoundWinding& winding, double target) : winding_(winding), target_(target) {}

    // The figure for these turns, or none where it leaves the range of a double.
    std::optional<double> microhenries(double turns) const {
        const WoundOutcome outcome = woundCoil(size(turns));
        if (const auto* coil = std::get_if<WoundCoil>(&outcome)) return coil->microhenries;
        return std::nullopt;
    }

    // Turns whose figure has no value count as reaching the target: the figure only leaves the
    // range of a double by growing, so the predicate stays false, then true.
    bool reaches(double turns) const {
        const std::optional<double> value = microhenries(turns);
        return !value || *value >= target_;
    }

    std::optional<TurnsPoint> point(double turns) const {
        const std::optional<double> value = microhenries(turns);
        if (!value) return std::nullopt;
        return TurnsPoint{.turns = turns, .length = turns * winding_.pitch, .microhenries = *value};
    }

    // Turns near the crossing, from one turn (whose figure falls short), by secant steps in the
    // logarithms. An estimate only: where a step has no value it is halved back.
    double estimate(double valueAtOne) const {
        double x0 = 0.0;
        double y0 = std::log(valueAtOne / target_);
        double x1 = -y0 / 2.0;  // as if the figure grew as n²
        for (int i = 0; i < kSecantSteps; ++i) {
            std::optional<double> value = microhenries(std::exp(x1));
            while (!value && x1 - x0 > kSecantSettled) {
                x1 = x0 + (x1 - x0) / 2.0;
                value = microhenries(std::exp(x1));
            }
            if (!value || !(*value > 0.0)) break;
            const double y1 = std::log(*value / target_);
            if (y1 == y0) break;
            const double next = x1 - y1 * (x1 - x0) / (y1 - y0);
            if (!std::isfinite(next)) break;
            x0 = x1;
            y0 = y1;
            x1 = std::max(next, 0.0);
            if (std::fabs(x1 - x0) <= kSecantSettled * std::max(1.0, x1)) break;
        }
        return std::exp(x1);
    }

private:
    WoundCoilSize size(double turns) const {
        return {.coilDiameter = winding_.coilDiameter,
                .wireDiameter = winding_.wireDiameter,
                .turns = turns,
                .copperDiameter = winding_.copperDiameter,
                .pitch = winding_.pitch};
    }

    WoundWinding winding_;
    double target_;
};

// The smallest whole number of turns at or above n* whose figure reaches the target: ceil(n*),
// or the next whole number where rounding in the figure leaves ceil(n*) a hair short.
std::optional<TurnsPoint> wholeTurns(const WoundCurve& curve, double exactTurns) {
    double whole = std::ceil(exactTurns);
    for (int i = 0; i < 4; ++i) {
        const std::optional<TurnsPoint> at = curve.point(whole);
        if (!at) return std::nullopt;
        if (curve.reaches(whole)) return at;
        const double next = whole + 1.0;
        whole =
            next > whole ? next : std::nextafter(whole, std::numeric_limits<double>::infinity());
    }
    return std::nullopt;
}

// The whole number below N: N − 1 while that is a double, else the double below N.
double wholeBelow(double whole) {
    const double below = whole - 1.0;
    return below < whole ? below : std::nextafter(whole, 0.0);
}

}  // namespace

WoundTurnsOutcome solveWoundTurns(const WoundWinding& winding, double targetMicrohenries) {
    if (!(targetMicrohenries > 0.0)) return WoundRefusal::NotAboveZero;
    const WoundCoilSize one{.coilDiameter = winding.coilDiameter,
                            .wireDiameter = winding.wireDiameter,
                            .turns = 1.0,
                            .copperDiameter = winding.copperDiameter,
                            .pitch = winding.pitch};
    const WoundOutcome atOne = woundCoil(one);
    if (const auto* refused = std::get_if<WoundRefusal>(&atOne)) return *refused;
    const WoundCurve curve(winding, targetMicrohenries);
    const double valueAtOne = std::get<WoundCoil>(atOne).microhenries;
    double exactTurns = 1.0;
    if (!(valueAtOne >= targetMicrohenries)) {
        // A figure that is not positive at one turn (a wire as thick as its former is wide) has
        // no logarithm to steer by; the search on the doubles then starts from one turn.
        const double start = valueAtOne > 0.0 ? curve.estimate(valueAtOne) : 1.0;
        const std::optional<DoubleBits> crossing = firstReachedFrom(
            toBits(1.0), kLargestFiniteBits, toBits(std::max(start, 1.0)),
            [&curve](double turns) { return curve.reaches(turns); }, kNearStep);
        if (!crossing) return WoundRefusal::OutOfRange;
        exactTurns = fromBits(*crossing);
    }
    const std::optional<TurnsPoint> exact = curve.point(exactTurns);
    if (!exact) return WoundRefusal::OutOfRange;
    const std::optional<TurnsPoint> whole = wholeTurns(curve, exactTurns);
    if (!whole) return WoundRefusal::OutOfRange;
    std::optional<TurnsPoint> below;
    if (whole->turns > 1.0) {
        below = curve.point(wholeBelow(whole->turns));
        if (!below) return WoundRefusal::OutOfRange;
    }
    return TurnsAnswer{.whole = *whole, .below = below, .exact = *exact};
}

}  // namespace aircoil
