#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/search_command.h"

namespace aircoil {
namespace {

std::vector<PrintLine> pullAll(SearchRun& run, std::size_t limit = 100000) {
    std::vector<PrintLine> lines;
    while (lines.size() < limit) {
        std::optional<PrintLine> line = run.next();
        if (!line) break;
        lines.push_back(std::move(*line));
    }
    return lines;
}

PrintLine row(std::string step, std::string rational, std::string logarithmic) {
    return PrintLine{10, {std::move(step), std::move(rational), std::move(logarithmic)}};
}

TEST(Search, RowsPassFromRationalToLogarithmicForm) {
    SearchRun run = SearchCommand("1", "20", "5", "8");
    const std::vector<PrintLine> lines = pullAll(run);
    const PrintLine blank{};
    const std::vector<PrintLine> expected = {
        blank, row("6. T", "     .16    μＨ", "     .   μＨ"),
        blank, row("7. T", "     .287    μＨ", "     .   μＨ"),
        blank, row("8. T", "     .473    μＨ", "     .   μＨ"),
        blank, row("9. T", "     .732    μＨ", "     .   μＨ"),
        blank, row("10. T", "     1.08    μＨ", "     .   μＨ"),
        blank, row("11. T", "     1.08    μＨ", "     1.53   μＨ"),
        blank, row("12. T", "     1.08    μＨ", "     2.11   μＨ"),
        blank, row("13. T", "     1.08    μＨ", "     2.82   μＨ"),
        blank};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(run.status(), SearchStatus::Completed);
    EXPECT_FALSE(run.next());  // stays finished
}

struct CountCase {
    const char* steps;
    std::size_t rows;
};

class StepCount : public testing::TestWithParam<CountCase> {};

TEST_P(StepCount, GivesRowsDoubleSpacedAndOneClosingBlank) {
    SearchRun run = SearchCommand("1", "20", "5", GetParam().steps);
    const std::vector<PrintLine> lines = pullAll(run);
    ASSERT_EQ(lines.size(), 2 * GetParam().rows + 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].isBlank(), i % 2 == 0) << i;
    }
    EXPECT_EQ(run.status(), SearchStatus::Completed);
}

INSTANTIATE_TEST_SUITE_P(Counts, StepCount,
                         testing::Values(CountCase{"", 0}, CountCase{"0", 0}, CountCase{"-5", 0},
                                         CountCase{"0.99", 0}, CountCase{"1", 1},
                                         CountCase{"2.5", 2}, CountCase{"３", 3},
                                         CountCase{"1e3", 1000}));

TEST(Search, ZeroWireDiameterRepeatsTheTurnValue) {
    SearchRun run = SearchCommand("0", "20", "7", "3");
    for (const PrintLine& line : pullAll(run)) {
        if (!line.isBlank()) {
            EXPECT_EQ(line.pieces.at(0), "7. T");
        }
    }
}

TEST(Search, NegativeStepValuesShowTheirMinus) {
    SearchRun run = SearchCommand("-1", "-20", "-5", "1");
    const std::vector<PrintLine> lines = pullAll(run);
    ASSERT_EQ(lines.size(), 3u);
    // T = -6, b = -20: 2T <= b is false, and 8T/b > 0 so the logarithmic form applies.
    EXPECT_EQ(lines[1].pieces.at(0), "-6. T");
    EXPECT_EQ(lines[1].pieces.at(1), "     .    μＨ");
}

TEST(Search, HugeStepCountCostsNothingUpFront) {
    SearchRun run = SearchCommand("1", "20", "5", "1e300");
    const std::vector<PrintLine> lines = pullAll(run, 40);
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines[39].pieces.at(0), "25. T");
    EXPECT_EQ(run.status(), SearchStatus::Running);
}

struct StopCase {
    const char* wire;
    const char* diameter;
    const char* turns;
    std::size_t rowsBeforeStop;
};

class StopsOnBadStep : public testing::TestWithParam<StopCase> {};

TEST_P(StopsOnBadStep, KeepsEarlierRowsAndReportsTheStop) {
    const StopCase& c = GetParam();
    SearchRun run = SearchCommand(c.wire, c.diameter, c.turns, "100");
    const std::vector<PrintLine> lines = pullAll(run);
    EXPECT_EQ(lines.size(), 2 * c.rowsBeforeStop);  // each kept row has its leading blank
    EXPECT_EQ(run.status(), SearchStatus::StoppedOnBadStep);
    EXPECT_FALSE(run.next());
    for (const PrintLine& line : lines) {
        for (const std::string& piece : line.pieces) {
            EXPECT_EQ(piece.find("inf"), std::string::npos);
            EXPECT_EQ(piece.find("nan"), std::string::npos);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadSteps, StopsOnBadStep,
    testing::Values(StopCase{"1", "0", "5", 0},       // coil diameter 0: the first step fails
                    StopCase{"1", "", "", 0},
                    StopCase{"1e101", "20", "0", 9},  // the tenth step's T³ passes the double range
                    StopCase{"1e307", "1", "1e308", 0}));

}  // namespace
}  // namespace aircoil
