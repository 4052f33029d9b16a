// The rows of a search as text and as tab-separated numbers, and the numbers SearchRun gives
// for each row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cli/run_commands.h"
#include "commands/search_command.h"
#include "commands/search_table.h"
#include "support/case_tables.h"
#include "text/format_number.h"

namespace aircoil {
namespace {

TEST(SearchRowText, JoinsThePiecesWithoutTheColumn) {
    const PrintLine row{10, {"6. T", "     .16    μＨ", "     .   μＨ"}};
    EXPECT_EQ(searchRowText(row), "6. T     .16    μＨ     .   μＨ");
}

TEST(SearchRowTsv, WritesShortestRoundTripNumbersAndLeavesMissingValuesEmpty) {
    EXPECT_EQ(searchRowTsv({6.0, 0.1, std::nullopt}), "6\t0.1\t");
    EXPECT_EQ(searchRowTsv({1e300, std::nullopt, 2.5}), "1e+300\t\t2.5");
    EXPECT_EQ(searchRowTsv({-6.0, 0.0, -0.16041670740286998}), "-6\t0\t-0.16041670740286998");
    EXPECT_EQ(searchRowTsv({0.1 + 0.2, std::nullopt, std::nullopt}), "0.30000000000000004\t\t");
}

std::vector<std::string> tsvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == '\t') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// A TSV field read back: the whole field as one double, or no value for an empty field.
// Fails the test when the field holds anything beyond the number.
std::optional<double> readBack(const std::string& field) {
    if (field.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    EXPECT_EQ(end, field.c_str() + field.size()) << "'" << field << "' is more than a number";
    return value;
}

// Every row of every case: the numbers behind the row are the ones its text shows.
TEST(SearchRowValues, AreTheNumbersTheRowShows) {
    for (const cases::SearchCase& c : cases::loadSearchCases()) {
        SearchRun run = SearchCommand(c.input.view(), c.steps);
        std::size_t rows = 0;
        for (int pulled = 0; pulled < 200; ++pulled) {
            const std::optional<PrintLine> line = run.next();
            if (!line) break;
            if (line->isBlank()) continue;
            ++rows;
            const SearchRowValues& v = run.rowValues();
            EXPECT_EQ(formatNumber(v.turnValue, kStepPattern), line->pieces[0]) << c.name;
            EXPECT_EQ(formatNumber(v.rational.value_or(0.0), kRationalColumnPattern),
                      line->pieces[1])
                << c.name;
            EXPECT_EQ(formatNumber(v.logarithmic.value_or(0.0), kLogarithmicColumnPattern),
                      line->pieces[2])
                << c.name;
            // Written and read back, each number is the same double and each missing value an
            // empty field.
            const std::string tsv = searchRowTsv(v);
            const std::vector<std::string> fields = tsvFields(tsv);
            ASSERT_EQ(fields.size(), 3u) << c.name << ": " << tsv;
            EXPECT_EQ(readBack(fields[0]), std::optional<double>(v.turnValue))
                << c.name << ": " << tsv;
            EXPECT_EQ(readBack(fields[1]), v.rational) << c.name << ": " << tsv;
            EXPECT_EQ(readBack(fields[2]), v.logarithmic) << c.name << ": " << tsv;
        }
        EXPECT_EQ(rows, std::min<std::size_t>(c.rows, 100)) << c.name;
    }
}

TEST(SearchRowValues, CarryEachFormsLatestValue) {
    SearchRun run = SearchCommand({.coilDiameter = "20", .wireDiameter = "1", .turns = "5"}, "8");
    std::vector<SearchRowValues> rows;
    while (const std::optional<PrintLine> line = run.next()) {
        if (!line->isBlank()) rows.push_back(run.rowValues());
    }
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].turnValue, 6.0);
    EXPECT_FALSE(rows[0].logarithmic);
    EXPECT_FALSE(rows[4].logarithmic);  // T = 10: 2·T = b, still the rational form
    ASSERT_TRUE(rows[5].logarithmic);
    EXPECT_EQ(rows[5].rational, rows[4].rational);  // kept while the other form applies
    EXPECT_EQ(rows[7].rational, rows[4].rational);
    EXPECT_NE(rows[7].logarithmic, rows[5].logarithmic);
}

// What the command line's search writes to standard output for the case's texts.
std::string commandLineSearch(const cases::SearchCase& c, bool tsv, layout::Language language) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    cli::Output output(out, err, language);
    cli::runSearch(c.input.view(), c.steps, tsv, output);
    std::string text;
    std::rewind(out);
    for (int ch = std::fgetc(out); ch != EOF; ch = std::fgetc(out))
        text.push_back(static_cast<char>(ch));
    std::fclose(out);
    std::fclose(err);
    return text;
}

// The window's and the page's printed rows, kept as コピー gives them, are what `aircoil search`
// and `aircoil search --tsv` write for every row of every case that ends, in either language.
TEST(PrintedRows, AreWhatTheCommandLineWrites) {
    for (const layout::Language language : layout::kLanguages) {
        SCOPED_TRACE(layout::languageCode(language));
        std::size_t compared = 0;
        for (const cases::SearchCase& c : cases::loadSearchCases()) {
            if (c.rows > 2000) continue;  // the command line would write them all
            SearchRun run = SearchCommand(c.input.view(), c.steps, language);
            PrintedRows rows;
            while (const std::optional<PrintLine> line = run.next()) {
                if (!line->isBlank()) rows.add(*line, run.rowValues());
            }
            EXPECT_EQ(rows.empty(), c.rows == 0) << c.name;
            EXPECT_EQ(rows.text(), commandLineSearch(c, false, language)) << c.name;
            // Without a row --tsv still writes its header; the printed rows hold nothing to
            // paste.
            EXPECT_EQ(rows.tsv(), c.rows == 0 ? "" : commandLineSearch(c, true, language))
                << c.name;
            compared += c.rows > 0 ? 1 : 0;
            rows.clear();
            EXPECT_TRUE(rows.empty());
            EXPECT_EQ(rows.text() + rows.tsv(), "");
        }
        EXPECT_GT(compared, 3u);
    }
}

}  // namespace
}  // namespace aircoil
