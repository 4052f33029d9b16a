#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "commands/print_line.h"

namespace aircoil {

// The latest inductance of each form during one search; empty until a step of that form.
struct SearchState {
    std::optional<double> rationalValue;
    std::optional<double> logarithmicValue;
};

// Where a search stands.
enum class SearchStatus {
    Running,         // more lines may follow
    Completed,       // every step printed, closing blank line included
    StoppedOnBadStep,  // a step had no model value; its rows and later ones are not printed
};

// The table a click on サーチ prints, as a lazy sequence of lines: blank, row, blank, row, ...,
// closing blank. A line is computed only when pulled, so any step count costs nothing up
// front and memory does not grow with it; the caller stops pulling when rows can no longer
// be seen. The caller clears the print area before printing the first line.
class SearchRun {
public:
    // d: wire diameter, b: coil diameter, turns: first turn value, steps: step count m.
    SearchRun(double d, double b, double turns, double steps);

    // The next line, or none once the search has completed or stopped.
    std::optional<PrintLine> next();
    SearchStatus status() const { return status_; }
    const SearchState& state() const { return state_; }

private:
    std::optional<PrintLine> beginStep();
    void finish(SearchStatus status);

    enum class Phase { StepNext, RowNext, ClosingNext, Finished };

    double wireDiameter_;
    double coilDiameter_;
    double turns_;
    double steps_;           // read once; steps are i = 1, 2, ... while i <= steps_
    std::uint64_t step_ = 1;  // an integer counter always advances, however large it gets
    Phase phase_ = Phase::StepNext;
    SearchStatus status_ = SearchStatus::Running;
    SearchState state_;
    PrintLine pendingRow_;
};

// The search command, from the texts of Text2 (wire diameter), Text1 (coil diameter b),
// Text4 (turns) and Text8 (step count). No input is refused: each step's value is
// T = turns + i·d, used as both turn count and length.
SearchRun SearchCommand(std::string_view textOfText2, std::string_view textOfText1,
                        std::string_view textOfText4, std::string_view textOfText8);

}  // namespace aircoil
