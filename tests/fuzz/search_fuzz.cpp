// The search on any four texts, pulling at most a few hundred lines: blank and row lines
// alternate, every row has column 10 and three pieces of the three patterns' shape, no inf
// or nan, and a finished search stays finished.
#include <optional>

#include "commands/search_command.h"
#include "fuzz_support.h"
#include "support/number_shape.h"

using namespace aircoil;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [wire, diameter, turns, steps] = fuzz::splitTexts<4>(data, size);
    SearchRun run =
        SearchCommand({.coilDiameter = diameter, .wireDiameter = wire, .turns = turns}, steps);
    bool expectBlank = true;
    for (int pulled = 0; pulled < 400; ++pulled) {
        const std::optional<PrintLine> line = run.next();
        if (!line) {
            require(run.status() == SearchStatus::StoppedOnBadStep);
            require(expectBlank);  // a stop never leaves a blank without its row
            require(!run.next());
            return 0;
        }
        if (run.status() == SearchStatus::Completed) {  // the closing blank line
            require(line->isBlank() && expectBlank);
            require(!run.next() && run.status() == SearchStatus::Completed);
            return 0;
        }
        if (expectBlank) {
            require(line->isBlank());
        } else {
            require(line->column == 10 && line->pieces.size() == 3);
            require(testing_support::hasNumberShape(line->pieces[0], kStepPattern));
            require(testing_support::hasNumberShape(line->pieces[1], kRationalColumnPattern));
            require(testing_support::hasNumberShape(line->pieces[2], kLogarithmicColumnPattern));
            for (const std::string& piece : line->pieces) {
                require(piece.find("inf") == std::string::npos &&
                        piece.find("nan") == std::string::npos);
            }
        }
        expectBlank = !expectBlank;
    }
    require(run.status() == SearchStatus::Running);
    return 0;
}
