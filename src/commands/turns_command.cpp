#include "commands/turns_command.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "commands/calculate_command.h"
#include "commands/ordered_doubles.h"
#include "text/format_number.h"
#include "text/read_number.h"

namespace aircoil {
namespace {

// How close to the target, in units in the last place, a value below the crossing must come for
// the doubles below it to be tried too. The model's result is not monotone to the last bit:
// rounding in its dozen operations lets L(m) exceed L(n) for n just above m by a unit or two,
// while one step of the turns raises L by three or four. A crossing found by halving may
// therefore have a twin a double or two below it; the doubles below are tried while their
// values stay within this margin of the target, and at most the bit count of them.
constexpr DoubleBits kRoundingMargin = 32;
constexpr int kRoundingWindow = 64;

// L(n) for one former and wire: the inductance 計算 computes for n turns.
class TurnsCurve {
public:
    TurnsCurve(double coilDiameter, double wireDiameter, double target)
        : coilDiameter_(coilDiameter), wireDiameter_(wireDiameter), target_(target) {}

    std::optional<CoilValues> at(double turns) const {
        return closeWoundCoil(coilDiameter_, wireDiameter_, turns);
    }

    // Whether these turns have a value that reaches the target.
    bool reaches(double turns) const {
        const std::optional<CoilValues> values = at(turns);
        return values && values->microhenries >= target_;
    }

    // Whether the model takes the rational form for these turns (2·length <= coil diameter),
    // decided exactly as the model decides it.
    bool rational(double turns) const { return 2.0 * (turns * wireDiameter_) <= coilDiameter_; }

    // The first crossing in one form's turns [first, last]. Within a form L rises with the
    // turns wherever the model has a value, and where it has none its value left the range:
    // in the rational form only above some turns (a product overflows, or the coil diameter's
    // square did and no turns have a value); in the logarithmic form also below some turns,
    // where the length's square underflows to zero (coil diameters below about 1e-161). The
    // predicate counts the turns above the values as reached, so that it is false, then true,
    // and the first turns that reach it have a value unless no turns of the form reach the
    // target.
    // The search starts at `start`, the turns where the forms meet, near which most answers
    // lie.
    std::optional<DoubleBits> firstInForm(DoubleBits first, DoubleBits last, DoubleBits start,
                                          bool logarithmic) const {
        const auto reachedOrBeyond = [&](double turns) {
            if (const std::optional<CoilValues> values = at(turns)) {
                return values->microhenries >= target_;
            }
            const double length = turns * wireDiameter_;
            return !logarithmic || length * length != 0.0;
        };
        const std::optional<DoubleBits> found =
            firstReachedFrom(first, last, start, reachedOrBeyond);
        if (!found || !at(fromBits(*found))) return std::nullopt;
        return found;
    }

    double target() const { return target_; }

private:
    double coilDiameter_;
    double wireDiameter_;
    double target_;
};

// The largest turns of the rational form, or none when even the smallest double takes the
// logarithmic form. 2·(turns × wire diameter) grows with the turns, so the rational turns are
// all doubles up to this one. It lies within a few doubles of (coil diameter / 2) / wire
// diameter when that is a normal double; otherwise, or if rounding put it further, it is
// found by halving.
std::optional<DoubleBits> lastRationalTurns(const TurnsCurve& curve, double coilDiameter,
                                            double wireDiameter) {
    const auto logarithmic = [&](double turns) { return !curve.rational(turns); };
    const double estimate = coilDiameter / 2.0 / wireDiameter;
    if (std::isnormal(estimate) && estimate < std::numeric_limits<double>::max()) {
        DoubleBits bits = toBits(estimate);
        for (int i = 0; i < 4 && logarithmic(fromBits(bits)); ++i) --bits;
        for (int i = 0; i < 4 && !logarithmic(fromBits(bits + 1)); ++i) ++bits;
        if (!logarithmic(fromBits(bits)) && logarithmic(fromBits(bits + 1))) return bits;
    }
    const std::optional<DoubleBits> firstLogarithmic =
        firstReached(kSmallestPositiveBits, kLargestFiniteBits, logarithmic);
    if (!firstLogarithmic) return kLargestFiniteBits;
    if (*firstLogarithmic == kSmallestPositiveBits) return std::nullopt;
    return *firstLogarithmic - 1;
}

// The smallest turns whose value reaches the target: the rational form's turns first, since
// they are the smaller ones, then the logarithmic form's. Where the forms meet the logarithmic
// form gives about a tenth of a per cent more than the rational form just below it, so a target
// inside that step is reached by the first logarithmic turns.
std::optional<DoubleBits> firstCrossing(const TurnsCurve& curve, double coilDiameter,
                                        double wireDiameter) {
    const std::optional<DoubleBits> lastRational =
        lastRationalTurns(curve, coilDiameter, wireDiameter);
    if (lastRational) {
        if (auto found =
                curve.firstInForm(kSmallestPositiveBits, *lastRational, *lastRational, false)) {
            return found;
        }
        if (*lastRational == kLargestFiniteBits) return std::nullopt;
    }
    const DoubleBits firstLogarithmic = lastRational ? *lastRational + 1 : kSmallestPositiveBits;
    return curve.firstInForm(firstLogarithmic, kLargestFiniteBits, firstLogarithmic, true);
}

// The earliest turns that reach the target among the crossing and the doubles just below it
// whose values lie within the rounding margin (see kRoundingMargin).
DoubleBits earliestNear(const TurnsCurve& curve, DoubleBits crossing) {
    const DoubleBits target = toBits(curve.target());
    DoubleBits earliest = crossing;
    DoubleBits bits = crossing;
    for (int i = 0; i < kRoundingWindow && bits > kSmallestPositiveBits; ++i) {
        --bits;
        const std::optional<CoilValues> values = curve.at(fromBits(bits));
        if (!values || toBits(values->microhenries) + kRoundingMargin < target) break;
        if (values->microhenries >= curve.target()) earliest = bits;
    }
    return earliest;
}

// The whole numbers of turns as doubles: every double from 2^52 on is whole, so above 2^53,
// where w ± 1 is not a double, the neighbours are the next doubles.
double wholeAbove(double whole) {
    const double up = whole + 1.0;
    return up > whole ? up : std::nextafter(whole, std::numeric_limits<double>::infinity());
}

double wholeBelow(double whole) {
    const double down = whole - 1.0;
    return down < whole ? down : std::nextafter(whole, 0.0);
}

std::optional<TurnsPoint> point(const TurnsCurve& curve, double turns) {
    const std::optional<CoilValues> values = curve.at(turns);
    if (!values) return std::nullopt;
    return TurnsPoint{
        .turns = turns, .length = values->length, .microhenries = values->microhenries};
}

// The smallest whole turns, at least 1, that reach the target. Every double below n* falls
// short, so the search starts at ⌈n*⌉; it steps up only where rounding leaves ⌈n*⌉ a unit short.
std::optional<TurnsPoint> wholeTurns(const TurnsCurve& curve, double exactTurns) {
    double whole = std::max(1.0, std::ceil(exactTurns));
    for (int i = 0; i < kRoundingWindow; ++i) {
        const std::optional<TurnsPoint> candidate = point(curve, whole);
        if (!candidate) return std::nullopt;  // the value leaves the range before a whole turn
        if (candidate->microhenries >= curve.target()) return candidate;
        whole = wholeAbove(whole);
    }
    return std::nullopt;
}

std::string wholeNumber(double turns) { return fmt::format("{:.0f}", turns); }

}  // namespace

std::optional<TurnsAnswer> solveTurns(double coilDiameter, double wireDiameter,
                                      double targetMicrohenries) {
    if (!(coilDiameter > 0.0) || !(wireDiameter > 0.0) || !(targetMicrohenries > 0.0)) {
        return std::nullopt;
    }
    const TurnsCurve curve(coilDiameter, wireDiameter, targetMicrohenries);
    const std::optional<DoubleBits> crossing = firstCrossing(curve, coilDiameter, wireDiameter);
    if (!crossing) return std::nullopt;
    const std::optional<TurnsPoint> exact = point(curve, fromBits(earliestNear(curve, *crossing)));
    const std::optional<TurnsPoint> whole = wholeTurns(curve, exact->turns);
    if (!whole) return std::nullopt;
    std::optional<TurnsPoint> below;
    if (whole->turns > 1.0) below = point(curve, wholeBelow(whole->turns));
    return TurnsAnswer{.whole = *whole, .below = below, .exact = *exact};
}

std::optional<TurnsAnswer> solveTurns(const TurnsTexts& texts) {
    const double wireDiameter = readNumber(texts.wireDiameter);
    const double coilDiameter = readNumber(texts.coilDiameter);
    const double target = readNumber(texts.inductance);
    return solveTurns(coilDiameter, wireDiameter, target);
}

TurnsReadout readTurnsAnswer(const TurnsAnswer& answer) {
    // Every point has finite numbers (the model gives no others), and every finite number has
    // a text.
    TurnsReadout readout{
        .wholeTurns = wholeNumber(answer.whole.turns),
        .wholeLength = *formatNumber(answer.whole.length, kLengthPattern),
        .wholeInductance = *formatNumber(answer.whole.microhenries, kInductancePattern),
        .belowTurns = {},
        .belowLength = {},
        .belowInductance = {},
        .exactTurns = *formatNumber(answer.exact.turns, kInductancePattern),
        .exactLength = *formatNumber(answer.exact.length, kLengthPattern),
    };
    if (answer.below) {
        readout.belowTurns = wholeNumber(answer.below->turns);
        readout.belowLength = *formatNumber(answer.below->length, kLengthPattern);
        readout.belowInductance = *formatNumber(answer.below->microhenries, kInductancePattern);
    }
    return readout;
}

std::optional<TurnsReadout> TurnsCommand(const TurnsTexts& texts) {
    const std::optional<TurnsAnswer> answer = solveTurns(texts);
    if (!answer) return std::nullopt;
    return readTurnsAnswer(*answer);
}

}  // namespace aircoil
