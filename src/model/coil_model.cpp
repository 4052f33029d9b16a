#include "model/coil_model.h"

#include <cmath>

namespace aircoil {
namespace {

// Coefficients of the handbook approximation, each the double nearest the decimal written.
constexpr double kF1NumeratorLinear = 0.383901;
constexpr double kF1NumeratorSquare = 0.017108;
constexpr double kF1DenominatorLinear = 0.258952;
constexpr double kF2Linear = 0.093842;
constexpr double kF2Square = 0.002029;
constexpr double kF2Cube = 0.000801;
constexpr double kPi = 3.14;          // the handbook's rounded circle constant, on purpose
constexpr double kThreePi = 9.42;
constexpr double kLogOffset = 0.5;
constexpr double kScale = 1000.0;     // the formulas give nanohenries

bool finite(double v) { return std::isfinite(v); }

// Passes values through and remembers whether any of them left the range of a double, so
// that every intermediate of a form is checked while the formula keeps its written grouping.
class RangeCheck {
public:
    double operator()(double v) {
        inRange_ = inRange_ && finite(v);
        return v;
    }
    std::optional<double> result(double q) const {
        if (inRange_ && finite(q)) return q;
        return std::nullopt;
    }

private:
    bool inRange_ = true;
};

// Shared rational function; its denominator is >= 1 for every x >= 0 that the forms produce.
double f1(double x) {
    const double numerator = (1.0 + kF1NumeratorLinear * x) + kF1NumeratorSquare * (x * x);
    const double denominator = 1.0 + kF1DenominatorLinear * x;
    return numerator / denominator;
}

double f2(double x) {
    return (kF2Linear * x + kF2Square * (x * x)) - kF2Cube * ((x * x) * x);
}

std::optional<double> rationalForm(double n, double a, double b) {
    RangeCheck c;
    const double aa = c(a * a);
    const double x = c(c(c(4.0 * a) * a) / c(b * b));
    const double k = c(c(f1(x)) - c(c(8.0 * a) / c(kThreePi * b)));
    return c.result(c(c(c(c(n * n) * kPi) * aa) / b) * k);
}

std::optional<double> logarithmicForm(double n, double a, double b) {
    if (a == 0.0) return std::nullopt;
    RangeCheck c;
    const double logArgument = c(c(8.0 * a) / b);
    if (!(logArgument > 0.0)) return std::nullopt;
    const double x = c(c(b * b) / c(4.0 * c(a * a)));
    const double g = c(c(c(std::log(logArgument) - kLogOffset) * c(f1(x))) + c(f2(x)));
    return c.result(c(c(n * n) * a) * g);
}

}  // namespace

std::optional<CoilResult> evaluateCoil(double n, double a, double b) {
    if (!finite(n) || !finite(a) || !finite(b) || b == 0.0) return std::nullopt;
    const CoilRegime regime =
        (2.0 * a <= b) ? CoilRegime::RationalForm : CoilRegime::LogarithmicForm;
    const std::optional<double> q = regime == CoilRegime::RationalForm
                                        ? rationalForm(n, a, b)
                                        : logarithmicForm(n, a, b);
    if (!q) return std::nullopt;
    const double microhenries = *q / kScale;
    if (!finite(microhenries)) return std::nullopt;
    return CoilResult{regime, microhenries};
}

}  // namespace aircoil
