// `aircoil turns` through the built program. Its rows are checked against the model itself
// (evaluateCoil with length = turns × wire diameter, as 計算 computes), never against the
// solver: L(N) >= target > L(N − 1) and L(n*) >= target > L(the double below n*); the shown
// row is the tab-separated numbers written through the boxes' patterns; a list of targets on
// standard input gives, line by line, what single runs give.
#include <gtest/gtest.h>

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ignored_notes.h"
#include "model/coil_model.h"
#include "run_program.h"
#include "text/format_number.h"

namespace aircoil {
namespace {

using testing_support::cleanEnvironment;
using testing_support::ProgramRun;

const std::string kWarningLine = "ゼロ以上再入力\n";
const std::string kRefusedRow = "\t\t\t\t\t\t\t";

ProgramRun run(const std::vector<std::string>& arguments, const std::string& input = "") {
    return testing_support::runWithInput(AIRCOIL_PROGRAM, arguments, input);
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', from);
        out.push_back(line.substr(from, tab == std::string::npos ? tab : tab - from));
        if (tab == std::string::npos) return out;
        from = tab + 1;
    }
}

std::string shortest(double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// A whole number of turns with all its digits, as the row shows it: "19", "16337...10720".
std::string wholeText(double value) {
    char text[400];
    return std::string(
        text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 0).ptr);
}

double number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// L(n) as 計算 computes it.
std::optional<double> inductance(double coilDiameter, double wireDiameter, double turns) {
    const std::optional<CoilResult> r = evaluateCoil(turns, turns * wireDiameter, coilDiameter);
    if (!r) return std::nullopt;
    return r->microhenries;
}

const double kAtMeeting = *inductance(20, 1, 10);
const double kPastMeeting = *inductance(20, 1, std::nextafter(10.0, 11.0));

struct Target {
    std::string name;
    double coilDiameter, wireDiameter, target;
    std::optional<double> whole = std::nullopt;  // N from an independent count, where known

    std::vector<std::string> arguments(bool tsv) const {
        std::vector<std::string> a = {
            "turns",           "--coil-diameter",      shortest(coilDiameter),
            "--wire-diameter", shortest(wireDiameter), "--inductance",
            shortest(target)};
        if (tsv) a.push_back("--tsv");
        return a;
    }
    std::string line() const {
        return shortest(coilDiameter) + "," + shortest(wireDiameter) + "," + shortest(target);
    }
};

void PrintTo(const Target& t, std::ostream* out) { *out << t.name; }

// clang-format off
const std::vector<Target> kTargets = {
    {"ten_microhenries_on_20mm", 20, 1, 10, 19},
    {"window_example", 20, 1, 13.2075, 20},
    {"half_mm_wire", 20, 0.5, 1, 14},
    {"fifty_microhenries_on_100mm", 100, 0.2, 50, 83},
    {"one_turn", 20, 1, 1e-6, 1},
    {"thin_wire_long_coil", 5, 0.01, 2000},
    {"fat_wire_short_coil", 500, 3, 0.5},
    {"large_target", 20, 1, 1e6},
    {"huge_target", 20, 1, 1e300},
    {"subnormal_target", 20, 1, 5e-324},
    {"tiny_coil", 1e-100, 1e-102, 1e-250},
    {"at_the_rational_value_of_the_meeting", 20, 1, kAtMeeting, 10},
    {"inside_the_forms_step", 20, 1, (kAtMeeting + kPastMeeting) / 2, 11},
    {"at_the_top_of_the_step", 20, 1, kPastMeeting, 11},
    {"exact_hit_137_turns", 30, 0.3, *inductance(30, 0.3, 137), 137},
};
// clang-format on

class TurnsCommandLine : public testing::TestWithParam<Target> {};

TEST_P(TurnsCommandLine, RowMeetsTheModelAndShowsItsNumbers) {
    const Target& t = GetParam();
    const ProgramRun tsv = run(t.arguments(true));
    ASSERT_EQ(tsv.exitStatus, 0) << tsv.err;
    EXPECT_EQ(tsv.err, "");
    const std::vector<std::string> out = lines(tsv.out);
    ASSERT_EQ(out.size(), 2u) << tsv.out;
    EXPECT_EQ(out[0],
              "turns\tlength_mm\tmicrohenries\tturns_below\tlength_below_mm\tmicrohenries_below\t"
              "exact_turns\texact_length_mm");
    const std::vector<std::string> row = fields(out[1]);
    ASSERT_EQ(row.size(), 8u) << out[1];
    for (const std::string& field : row) {
        if (!field.empty()) {
            EXPECT_EQ(shortest(number(field)), field) << "not the shortest";
        }
    }
    const auto L = [&](double turns) { return inductance(t.coilDiameter, t.wireDiameter, turns); };

    const double whole = number(row[0]);
    EXPECT_GE(whole, 1.0);
    EXPECT_EQ(whole, std::floor(whole));
    EXPECT_EQ(number(row[1]), whole * t.wireDiameter);
    ASSERT_TRUE(L(whole));
    EXPECT_EQ(number(row[2]), *L(whole));
    EXPECT_GE(*L(whole), t.target);
    if (t.whole) {
        EXPECT_EQ(whole, *t.whole);
    }
    if (whole == 1.0) {
        EXPECT_EQ(row[3] + row[4] + row[5], "");
    } else {
        const double below = number(row[3]);
        // From 2^53 on, where N − 1 is no double, the whole double below N.
        EXPECT_EQ(below, whole <= 0x1p53 ? whole - 1.0 : std::nextafter(whole, 0.0));
        ASSERT_TRUE(L(below));
        EXPECT_EQ(number(row[4]), below * t.wireDiameter);
        EXPECT_EQ(number(row[5]), *L(below));
        EXPECT_LT(*L(below), t.target);
    }
    const double exact = number(row[6]);
    ASSERT_TRUE(L(exact));
    EXPECT_GE(*L(exact), t.target);
    const std::optional<double> justBelow = L(std::nextafter(exact, 0.0));
    EXPECT_FALSE(justBelow && *justBelow >= t.target) << "the double below n* reaches it too";
    EXPECT_EQ(number(row[7]), exact * t.wireDiameter);

    // The shown row: the same numbers as the boxes show them.
    const ProgramRun text = run(t.arguments(false));
    ASSERT_EQ(text.exitStatus, 0) << text.err;
    std::string expected = wholeText(number(row[0])) + "\t" +
                           *formatNumber(number(row[1]), kLengthPattern) + "\t" +
                           *formatNumber(number(row[2]), kInductancePattern) + "\t";
    if (whole > 1.0) {
        expected += wholeText(number(row[3])) + "\t" +
                    *formatNumber(number(row[4]), kLengthPattern) + "\t" +
                    *formatNumber(number(row[5]), kInductancePattern);
    } else {
        expected += "\t\t";
    }
    expected += "\t" + *formatNumber(exact, kInductancePattern) + "\t" +
                *formatNumber(number(row[7]), kLengthPattern) + "\n";
    EXPECT_EQ(text.out, expected);
}

INSTANTIATE_TEST_SUITE_P(Targets, TurnsCommandLine, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& p) { return p.param.name; });

// Refused: the warning on standard error, nothing on standard output, status 2 as calc.
TEST(TurnsCommandLine, RefusedTargetsGiveTheWarningAndStatus2) {
    const std::vector<std::vector<std::string>> refused = {
        {"--coil-diameter", "0", "--wire-diameter", "1", "--inductance", "10"},
        {"--coil-diameter", "20", "--wire-diameter", "-1", "--inductance", "10"},
        {"--coil-diameter", "20", "--wire-diameter", "1", "--inductance", ""},
        {"--coil-diameter", "20", "--wire-diameter", "1", "--inductance", "1e307"},
        {"--coil-diameter", "1e200", "--wire-diameter", "1", "--inductance", "1"},
    };
    for (std::vector<std::string> arguments : refused) {
        arguments.insert(arguments.begin(), "turns");
        for (const bool tsv : {false, true}) {
            if (tsv) arguments.push_back("--tsv");
            const ProgramRun r = run(arguments);
            SCOPED_TRACE(arguments[2] + " " + arguments[4] + " " + arguments[6]);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, kWarningLine);
            EXPECT_EQ(r.exitStatus, 2);
        }
    }
}

// Every target of the table, refused ones, a header, quoted fields, ';' lines and an empty line
// as one list: each line answers what the single run answers.
TEST(TurnsCommandLine, ListOnStandardInputEqualsSingleRunsLineByLine) {
    struct Line {
        std::string text;                    // the input line
        std::vector<std::string> arguments;  // the single run's texts, as the line holds them
    };
    std::vector<Line> list;
    for (const Target& t : kTargets) {
        const std::vector<std::string> a = t.arguments(false);
        list.push_back({t.line(), {a[2], a[4], a[6]}});
    }
    list.push_back({"\"20\",\"1\",\"10\"", {"20", "1", "10"}});
    list.push_back({"20;1,5;10", {"20", "1,5", "10"}});
    list.push_back({"\"20 mm\";\"1\";\"5 uH\"", {"20 mm", "1", "5 uH"}});
    list.push_back({"20,0,10", {"20", "0", "10"}});
    list.push_back({"20,1,x", {"20", "1", "x"}});
    std::string input = "coil diameter,wire diameter,target\n";  // a header: line 1
    for (std::size_t i = 0; i < list.size(); ++i) {
        input += list[i].text + "\n";
        if (i == 3) input += "\n";  // an empty line gives an empty line
    }
    for (const bool tsv : {false, true}) {
        SCOPED_TRACE(tsv ? "--tsv" : "text");
        const ProgramRun batch = run(
            tsv ? std::vector<std::string>{"turns", "--tsv"} : std::vector<std::string>{"turns"},
            input);
        std::vector<std::string> out = lines(batch.out);
        ASSERT_EQ(out.size(), list.size() + 1) << batch.out;
        ASSERT_EQ(out[4], "");
        out.erase(out.begin() + 4);
        std::string errors;
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::vector<std::string> arguments = {"turns",
                                                  "--coil-diameter",
                                                  list[i].arguments[0],
                                                  "--wire-diameter",
                                                  list[i].arguments[1],
                                                  "--inductance",
                                                  list[i].arguments[2]};
            if (tsv) arguments.push_back("--tsv");
            const ProgramRun single = run(arguments);
            SCOPED_TRACE(list[i].text);
            // The list says of each field what the single run says of its option.
            const std::size_t lineNumber = i + (i > 3 ? 3 : 2);
            errors += testing_support::notesOnLine(single.err, lineNumber);
            if (single.exitStatus == 2) {
                EXPECT_EQ(out[i], kRefusedRow);
                errors += std::to_string(lineNumber) + " 行目: " + kWarningLine;
                continue;
            }
            ASSERT_EQ(single.exitStatus, 0) << single.err;
            const std::vector<std::string> singleLines = lines(single.out);
            EXPECT_EQ(out[i], singleLines.back());
        }
        EXPECT_EQ(batch.err, errors);
        EXPECT_EQ(batch.exitStatus, errors.empty() ? 0 : 2);
    }
}

TEST(TurnsCommandLine, ListLineWithTwoFieldsNamesWhatALineHolds) {
    const ProgramRun r = run({"turns"}, "20,1\n");
    EXPECT_EQ(r.out, kRefusedRow + "\n");
    EXPECT_EQ(r.err, "1 行目: 欄が 2 個です。3 個（コイルの直径、線径、目標 μＨ）必要です\n");
    EXPECT_EQ(r.exitStatus, 2);
}

TEST(TurnsCommandLine, HelpDescribesTurnsInBothLanguages) {
    const std::pair<std::string, const char*> languages[] = {
        {"--lang=en", "the fewest whole turns"},
        {"--lang=ja", "最少の整数の巻数"},
    };
    for (const auto& [language, described] : languages) {
        const ProgramRun r = testing_support::runProgram(AIRCOIL_PROGRAM, {"--help", language},
                                                         cleanEnvironment({}));
        SCOPED_TRACE(language);
        for (const char* named :
             {"aircoil turns --coil-diameter TEXT --wire-diameter TEXT "
              "--inductance TEXT [--tsv]",
              "aircoil turns [--tsv] < TARGETS", "--inductance TEXT", described}) {
            EXPECT_NE(r.out.find(named), std::string::npos) << named << "\n" << r.out;
        }
    }
}

}  // namespace
}  // namespace aircoil
