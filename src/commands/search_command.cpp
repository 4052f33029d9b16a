#include "commands/search_command.h"

#include <limits>
#include <utility>

#include "model/coil_model.h"
#include "text/format_number.h"
#include "text/read_number.h"

namespace aircoil {
namespace {

constexpr int kRowColumn = 10;

// The two inductance columns as English writes them: the Japanese patterns' fields and blanks,
// with "µH" (U+00B5) for "μＨ".
constexpr NumberPattern kRationalColumnEnglish = fixedPattern("     ####.###    µH");
constexpr NumberPattern kLogarithmicColumnEnglish = fixedPattern("     ###.##   µH");

}  // namespace

PrintLine searchRow(const SearchRowValues& values, layout::Language language) {
    const bool english = language == layout::Language::English;
    // The values are finite (the model had a value for each): every one of them has a text.
    return PrintLine{
        kRowColumn,
        {*formatNumber(values.turnValue, kStepPattern),
         *formatNumber(values.rational.value_or(0.0),
                       english ? kRationalColumnEnglish : kRationalColumnPattern),
         *formatNumber(values.logarithmic.value_or(0.0),
                       english ? kLogarithmicColumnEnglish : kLogarithmicColumnPattern)}};
}

SearchRun::SearchRun(const SearchInputs& inputs, layout::Language language)
    : inputs_(inputs), language_(language) {}

std::optional<PrintLine> SearchRun::next() {
    switch (phase_) {
        case Phase::StepNext: return beginStep();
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
        case Phase::Finished: return std::nullopt;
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
    if (!(i <= inputs_.steps)) {
        phase_ = Phase::ClosingNext;
        return next();
    }
    const double t = inputs_.turns + i * inputs_.wireDiameter;
    const std::optional<CoilResult> coil = evaluateCoil(t, t, inputs_.coilDiameter);
    if (!coil) {
        finish(SearchStatus::StoppedOnBadStep);
        return std::nullopt;
    }
    rowValues_.turnValue = t;
    rowValues_.regime = coil->regime;
    if (coil->regime == CoilRegime::RationalForm) {
        rowValues_.rational = coil->microhenries;
    } else {
        rowValues_.logarithmic = coil->microhenries;
    }
    pendingRow_ = searchRow(rowValues_, language_);
    phase_ = Phase::RowNext;
    return PrintLine{};
}

SearchRun SearchCommand(const CoilTexts& coil, std::string_view steps, layout::Language language) {
    return SearchRun({.coilDiameter = readNumber(coil.coilDiameter),
                      .wireDiameter = readNumber(coil.wireDiameter),
                      .turns = readNumber(coil.turns),
                      .steps = readNumber(steps)},
                     language);
}

}  // namespace aircoil
