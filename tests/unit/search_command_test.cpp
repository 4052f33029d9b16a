// サーチ over the shared case table (tests/data/search_cases.tsv), over texts too long to keep
// in a table, and its laziness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/search_command.h"
#include "support/case_name.h"
#include "support/case_tables.h"

namespace aircoil {
namespace {

using testing_support::CaseName;

using cases::SearchCase;

std::vector<PrintLine> pullAll(SearchRun& run, std::size_t limit) {
    std::vector<PrintLine> lines;
    while (lines.size() < limit) {
        std::optional<PrintLine> line = run.next();
        if (!line) break;
        lines.push_back(std::move(*line));
    }
    return lines;
}

class Search : public testing::TestWithParam<SearchCase> {};

// Blank, row, blank, row, ..., and a closing blank when the search completed; rows in column
// 10 with three pieces, never showing inf or nan.
TEST_P(Search, PrintsTheStatedRowsAndEnds) {
    const SearchCase& c = GetParam();
    SearchRun run = SearchCommand(c.input.view(), c.steps);
    const std::vector<PrintLine> lines = pullAll(run, 2 * c.rows + 10);
    EXPECT_EQ(run.status(), c.end);
    EXPECT_FALSE(run.next());  // a finished search stays finished
    const bool closed = c.end == SearchStatus::Completed;
    ASSERT_EQ(lines.size(), 2 * c.rows + (closed ? 1 : 0));

    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool blank = i % 2 == 0;
        ASSERT_EQ(lines[i].isBlank(), blank) << "line " << i;
        if (blank) continue;
        EXPECT_EQ(lines[i].column, 10) << "line " << i;
        ASSERT_EQ(lines[i].pieces.size(), 3u) << "line " << i;
        for (const std::string& piece : lines[i].pieces) {
            EXPECT_EQ(piece.find("inf"), std::string::npos) << piece;
            EXPECT_EQ(piece.find("nan"), std::string::npos) << piece;
        }
        rows.push_back(lines[i].pieces);
    }
    ASSERT_LE(c.leadingRows.size(), rows.size());
    for (std::size_t r = 0; r < c.leadingRows.size(); ++r) {
        const std::vector<std::string>& expected = c.leadingRows[r];
        const std::vector<std::string> shown(rows[r].begin(),
                                             rows[r].begin() + static_cast<long>(expected.size()));
        EXPECT_EQ(shown, expected) << "row " << r + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Search, testing::ValuesIn(cases::loadSearchCases()), CaseName());

std::vector<SearchCase> longTexts() {
    const cases::CoilInput coil{"20", "1", "5"};
    return {
        {"step_count_with_ten_thousand_blanks",
         coil,
         "3" + std::string(9999, ' '),
         SearchStatus::Completed,
         3,
         {{"6. T"}}},
        {"a_megabyte_of_threes_is_no_step",
         coil,
         "0." + std::string(1 << 20, '3'),
         SearchStatus::Completed,
         0,
         {}},
    };
}

INSTANTIATE_TEST_SUITE_P(LongTexts, Search, testing::ValuesIn(longTexts()), CaseName());

// In English the two inductance columns write "µH" (U+00B5, one byte pair) where Japanese
// writes "μＨ": the same lines, step values, numbers and blanks, so that the rows start where
// they do in Japanese and only the unit differs.
TEST(SearchInEnglish, WritesTheUnitAsEnglishDoesAndNothingElseChanges) {
    const CoilTexts coil{.coilDiameter = "20", .wireDiameter = "1", .turns = "5"};
    SearchRun japanese = SearchCommand(coil, "8", layout::Language::Japanese);
    SearchRun english = SearchCommand(coil, "8", layout::Language::English);
    const std::vector<PrintLine> ja = pullAll(japanese, 100);
    const std::vector<PrintLine> en = pullAll(english, 100);
    EXPECT_EQ(english.status(), SearchStatus::Completed);
    ASSERT_EQ(en.size(), ja.size());
    ASSERT_EQ(en.size(), 17u);
    EXPECT_EQ(en[1].pieces, (std::vector<std::string>{"6. T", "     .16    µH", "     .   µH"}));
    EXPECT_EQ(en[11].pieces,
              (std::vector<std::string>{"11. T", "     1.08    µH", "     1.53   µH"}));
    for (std::size_t i = 0; i < en.size(); ++i) {
        EXPECT_EQ(en[i].column, ja[i].column) << "line " << i;
        ASSERT_EQ(en[i].pieces.size(), ja[i].pieces.size()) << "line " << i;
        for (std::size_t p = 0; p < en[i].pieces.size(); ++p) {
            std::string expected = ja[i].pieces[p];
            if (p > 0) {
                ASSERT_TRUE(expected.ends_with("μＨ")) << expected;
                expected.replace(expected.size() - std::string_view("μＨ").size(),
                                 std::string_view::npos, "µH");
            }
            EXPECT_EQ(en[i].pieces[p], expected) << "line " << i;
            EXPECT_EQ(en[i].pieces[p].find("μ"), std::string::npos) << en[i].pieces[p];
        }
    }
    // The row a front end prints again from its numbers is the row the run gave.
    EXPECT_EQ(searchRow(english.rowValues(), layout::Language::English), en[15]);
    EXPECT_EQ(searchRow(english.rowValues(), layout::Language::Japanese), ja[15]);
}

TEST(SearchLaziness, HugeStepCountCostsNothingUpFront) {
    SearchRun run =
        SearchCommand({.coilDiameter = "20", .wireDiameter = "1", .turns = "5"}, "1e300");
    const std::vector<PrintLine> lines = pullAll(run, 40);
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines[39].pieces.at(0), "25. T");
    EXPECT_EQ(run.status(), SearchStatus::Running);
}

}  // namespace
}  // namespace aircoil
