#include "commands/search_command.h"

#include <limits>
#include <string>

#include "model/coil_model.h"
#include "text/format_number.h"
#include "text/read_number.h"

namespace aircoil {
namespace {

constexpr int kRowColumn = 10;

}  // namespace

SearchRun::SearchRun(double d, double b, double turns, double steps)
    : wireDiameter_(d), coilDiameter_(b), turns_(turns), steps_(steps) {}

std::optional<PrintLine> SearchRun::next() {
    switch (phase_) {
        case Phase::StepNext:
            return beginStep();
        case Phase::RowNext:
            phase_ = Phase::StepNext;
            if (step_ == std::numeric_limits<std::uint64_t>::max()) {
                phase_ = Phase::ClosingNext;  // the counter's end: finish rather than wrap
            } else {
                ++step_;
            }
            return std::move(pendingRow_);
        case Phase::ClosingNext:
            finish(SearchStatus::Completed);
            return PrintLine{};  // the closing blank line
        case Phase::Finished:
            return std::nullopt;
    }
    return std::nullopt;
}

void SearchRun::finish(SearchStatus status) {
    phase_ = Phase::Finished;
    status_ = status;
}

// Computes step i and returns its leading blank line; the row follows on the next pull.
std::optional<PrintLine> SearchRun::beginStep() {
    const auto i = static_cast<double>(step_);
    if (!(i <= steps_)) {
        phase_ = Phase::ClosingNext;
        return next();
    }
    const double t = turns_ + i * wireDiameter_;
    const std::optional<CoilResult> coil = evaluateCoil(t, t, coilDiameter_);
    if (!coil) {
        finish(SearchStatus::StoppedOnBadStep);
        return std::nullopt;
    }
    if (coil->regime == CoilRegime::RationalForm) {
        state_.rationalValue = coil->microhenries;
    } else {
        state_.logarithmicValue = coil->microhenries;
    }
    std::optional<std::string> stepText = formatNumber(t, kStepPattern);
    std::optional<std::string> rationalText =
        formatNumber(state_.rationalValue.value_or(0.0), kRationalColumnPattern);
    std::optional<std::string> logarithmicText =
        formatNumber(state_.logarithmicValue.value_or(0.0), kLogarithmicColumnPattern);
    if (!stepText || !rationalText || !logarithmicText) {
        finish(SearchStatus::StoppedOnBadStep);
        return std::nullopt;
    }
    pendingRow_ = PrintLine{kRowColumn, {std::move(*stepText), std::move(*rationalText),
                                         std::move(*logarithmicText)}};
    phase_ = Phase::RowNext;
    return PrintLine{};
}

SearchRun SearchCommand(std::string_view textOfText2, std::string_view textOfText1,
                        std::string_view textOfText4, std::string_view textOfText8) {
    const double d = readNumber(textOfText2);
    const double b = readNumber(textOfText1);
    const double turns = readNumber(textOfText4);
    const double steps = readNumber(textOfText8);
    return SearchRun(d, b, turns, steps);
}

}  // namespace aircoil
