#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "commands/coil_texts.h"
#include "commands/print_line.h"
#include "layout/languages.h"
#include "model/coil_model.h"

namespace aircoil {

// Where a search stands.
enum class SearchStatus {
    Running,           // more lines may follow
    Completed,         // every step printed, closing blank line included
    StoppedOnBadStep,  // a step had no model value; its rows and later ones are not printed
};

// The numbers a search starts from, as read from the boxes.
struct SearchInputs {
    double coilDiameter;  // b
    double wireDiameter;  // added to the turn value at every step
    double turns;         // the turn value before the first step
    double steps;         // steps are i = 1, 2, ... while i <= steps
};

// The numbers behind one row: the turn value, the latest value of each form, none until a
// step of that form (the row's text shows none as zero), and the form that applied at this
// row's step (its value is the one this step computed).
struct SearchRowValues {
    double turnValue = 0.0;
    std::optional<double> rational;
    std::optional<double> logarithmic;
    CoilRegime regime = CoilRegime::RationalForm;

    friend bool operator==(const SearchRowValues&, const SearchRowValues&) = default;
};

// The table a click on サーチ prints, as a lazy sequence of lines: blank, row, blank, row, ...,
// closing blank. Step i has the turn value T = turns + i × wire diameter, used as both turn
// count and length; its row is a column item 10 and three pieces: T, the latest rational-form
// inductance and the latest logarithmic-form inductance (each kept while the other form
// applies, and zero until its form first applies). The inductances carry their unit as the
// run's language writes it: "μＨ" in Japanese, "µH" in English; the numbers and blanks are
// the same in both.
//
// A line is computed only when pulled, so any step count costs nothing up front and memory
// does not grow with it; the caller stops pulling when rows can no longer be seen. The caller
// clears the print area before printing the first line.
class SearchRun {
public:
    explicit SearchRun(const SearchInputs& inputs,
                       layout::Language language = layout::kDefaultLanguage);

    // The next line, or none once the search has completed or stopped.
    std::optional<PrintLine> next();
    SearchStatus status() const { return status_; }
    // The numbers of the latest row computed: right after next() gave a row line, that row's.
    const SearchRowValues& rowValues() const { return rowValues_; }

private:
    std::optional<PrintLine> beginStep();
    void finish(SearchStatus status);

    enum class Phase { StepNext, RowNext, ClosingNext, Finished };

    SearchInputs inputs_;
    layout::Language language_;
    std::uint64_t step_ = 1;  // an integer counter always advances, however large it gets
    Phase phase_ = Phase::StepNext;
    SearchStatus status_ = SearchStatus::Running;
    SearchRowValues rowValues_;  // carries the latest inductance of each form from step to step
    PrintLine pendingRow_;
};

// A row's three pieces for `values`, in `language`:
//   Japanese: "6. T", "     .16    μＨ", "     .   μＨ"
//   English:  "6. T", "     .16    µH", "     .   µH"
PrintLine searchRow(const SearchRowValues& values, layout::Language language);

// The search command: reads the coil's three texts and the step count with readNumber. No
// input is refused; a step that cannot be computed ends the sequence (see SearchStatus). Its
// rows are in `language`; callers that read only the numbers may leave it.
//   SearchCommand({.coilDiameter = "20", .wireDiameter = "1", .turns = "5"}, "8")
//     -> rows for T = 6, 7, ..., 13
SearchRun SearchCommand(const CoilTexts& coil, std::string_view steps,
                        layout::Language language = layout::kDefaultLanguage);

}  // namespace aircoil
