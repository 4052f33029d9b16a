// Hostile and malformed input through the two commands, one table each. Each row states the
// outcome: result texts or the warning (Calculate), rows and how the search ended (search).
#include <gtest/gtest.h>

#include <string>

#include "commands/calculate_command.h"
#include "commands/search_command.h"

namespace aircoil {
namespace {

using namespace std::string_literals;

const std::string kMegabyteOfThrees = "0." + std::string(1 << 20, '3');
const std::string kLongZeros = "2" + std::string(9999, '0');     // 10,000 characters: 2e9999
const std::string kLongBlanks = std::string(9999, ' ') + "1";    // 10,000 characters: 1
const std::string kLongTail = "1" + std::string(9999, 'x');      // 10,000 characters: 1

struct CalculateRow {
    std::string wire, diameter, turns;
    std::string inductance, length;  // both empty: the warning
};

class CalculateBadInput : public testing::TestWithParam<CalculateRow> {};

TEST_P(CalculateBadInput, GivesTheStatedOutcome) {
    const CalculateRow& row = GetParam();
    const CalculateOutcome outcome = CalculateCommand(row.wire, row.diameter, row.turns);
    if (row.inductance.empty()) {
        EXPECT_EQ(outcome.kind, CalculateOutcome::Kind::Warning);
        EXPECT_EQ(outcome.repeats, 3);
    } else {
        ASSERT_EQ(outcome.kind, CalculateOutcome::Kind::Results);
        EXPECT_EQ(outcome.inductanceText, row.inductance);
        EXPECT_EQ(outcome.lengthText, row.length);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalculateBadInput,
    testing::Values(
        CalculateRow{"", "20", "20", "", ""}, CalculateRow{"   ", "20", "20", "", ""},
        CalculateRow{"+", "20", "20", "", ""}, CalculateRow{"-", "20", "20", "", ""},
        CalculateRow{".", "20", "20", "", ""}, CalculateRow{"mm1", "20", "20", "", ""},
        CalculateRow{"1e", "20", "20", "13.2075", "20."},   // the exponent is missing: 1
        CalculateRow{"1e+", "20", "20", "13.2075", "20."},
        CalculateRow{"1e99999999999", "20", "20", "", ""},  // beyond range reads as 0
        CalculateRow{"1", "-1e400", "20", "", ""},
        CalculateRow{"1e308", "20", "1e308", "", ""},       // length overflows
        CalculateRow{"1", "1e308", "1e308", "", ""},        // 8·a overflows
        CalculateRow{"1.7976931348623157e308", "1e-308", "1", "", ""},
        CalculateRow{"4.9e-324", "20", "20", ".", "."},     // subnormal wire: a·a is 0
        CalculateRow{"1", "1e-170", "1", ".393", "1."},     // the diameter's square is 0
        CalculateRow{kLongZeros, "20", "20", "", ""},
        CalculateRow{kLongBlanks, "20", "20", "13.2075", "20."},
        CalculateRow{kLongTail, "20", "20", "13.2075", "20."},
        CalculateRow{kMegabyteOfThrees, "20", "20", "2.1484", "6.67"},
        CalculateRow{"1\0" "5"s, "20", "20", "13.2075", "20."},  // NUL ends the number
        CalculateRow{"\xff" "1", "20", "20", "", ""},             // invalid UTF-8 first
        CalculateRow{"1\xff" "5", "20", "20", "13.2075", "20."},
        CalculateRow{"\xef\xbc", "20", "20", "", ""},             // truncated full-width
        CalculateRow{"２\xef\xbc", "20", "20", "36.7372", "40."},
        CalculateRow{"1\r\n", "20", "20", "13.2075", "20."},       // carriage return ends it
        CalculateRow{"\r1", "20", "20", "", ""}));

struct SearchRow {
    std::string wire, diameter, turns, steps;
    std::size_t rows;
    SearchStatus end;
    std::string firstRowStart;  // first piece of the first row, when there is one
};

class SearchBadInput : public testing::TestWithParam<SearchRow> {};

TEST_P(SearchBadInput, GivesTheStatedRowsAndEnd) {
    const SearchRow& row = GetParam();
    SearchRun run = SearchCommand(row.wire, row.diameter, row.turns, row.steps);
    std::size_t rows = 0;
    std::string first;
    for (int pulled = 0; pulled < 1000; ++pulled) {
        const std::optional<PrintLine> line = run.next();
        if (!line) break;
        if (!line->isBlank()) {
            if (rows++ == 0) first = line->pieces.at(0);
        }
    }
    EXPECT_EQ(rows, row.rows);
    EXPECT_EQ(run.status(), row.end);
    EXPECT_EQ(first, row.firstRowStart);
}

constexpr auto kDone = SearchStatus::Completed;
constexpr auto kStop = SearchStatus::StoppedOnBadStep;

INSTANTIATE_TEST_SUITE_P(
    Table, SearchBadInput,
    testing::Values(
        SearchRow{"", "", "", "", 0, kDone, ""},
        SearchRow{"1", "20", "5", "   ", 0, kDone, ""},
        SearchRow{"1", "20", "5", "-", 0, kDone, ""},
        SearchRow{"1", "20", "5", "1e", 1, kDone, "6. T"},
        SearchRow{"1", "20", "5", "1e99999999999", 0, kDone, ""},
        SearchRow{"1", "20", "5", "-1e400", 0, kDone, ""},
        SearchRow{"1", "", "5", "10", 0, kStop, ""},                 // coil diameter 0
        SearchRow{"1e308", "20", "1e308", "10", 0, kStop, ""},       // T overflows
        SearchRow{"1e101", "20", "0", "100", 9, kStop, "100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000. T"},
        SearchRow{"4.9e-324", "20", "5", "3", 3, kDone, "5. T"},     // subnormal step: T stays 5
        SearchRow{"1", "1e-170", "1", "2", 2, kDone, "2. T"},
        SearchRow{"1", "20", "5", "3" + std::string(9999, ' '), 3, kDone, "6. T"},
        SearchRow{"1", "20", "5", kMegabyteOfThrees, 0, kDone, ""},  // 0.333...: no step
        SearchRow{"1", "20", "5", "2\0" "9"s, 2, kDone, "6. T"},
        SearchRow{"1", "20", "5", "\xff", 0, kDone, ""},
        SearchRow{"1", "20", "5", "2\r5", 2, kDone, "6. T"},
        SearchRow{"\xef\xbc\x91", "20", "5", "1", 1, kDone, "6. T"}));

}  // namespace
}  // namespace aircoil
