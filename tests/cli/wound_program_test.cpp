// `aircoil wound` and `aircoil turns --wound` through the built program. Rows are checked against
// the coil-as-wound model itself (woundCoil, tested against its exact reference in the unit
// tests) and against 計算's model, never against the command's own code; refusals name their
// reason in both languages; a list on standard input gives, line by line, what single runs give.
#include <gtest/gtest.h>

#include <unistd.h>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "model/coil_model.h"
#include "model/wound_coil.h"
#include "run_program.h"
#include "text/format_number.h"

namespace aircoil {
namespace {

using testing_support::ProgramRun;

ProgramRun run(const std::vector<std::string>& arguments, const std::string& input = "") {
    return testing_support::runWithInput(AIRCOIL_PROGRAM, arguments, input);
}

std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string piece; std::getline(in, piece, at);) out.push_back(piece);
    if (!text.empty() && text.back() == at && at == '\t') out.push_back("");
    return out;
}

std::string shortest(double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

double number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

struct Coil {
    const char* name;
    double b, d, n;
    std::string copper = "", pitch = "";  // as typed; empty: not given

    WoundCoilSize size() const {
        return {b, d, n, copper.empty() ? d : number(copper), pitch.empty() ? d : number(pitch)};
    }
    std::vector<std::string> arguments(bool tsv) const {
        std::vector<std::string> a = {"wound",           "--coil-diameter", shortest(b),
                                      "--wire-diameter", shortest(d),       "--turns",
                                      shortest(n)};
        if (!copper.empty()) a.insert(a.end(), {"--copper-diameter", copper});
        if (!pitch.empty()) a.insert(a.end(), {"--pitch", pitch});
        if (tsv) a.push_back("--tsv");
        return a;
    }
    std::string line() const {
        std::string l = shortest(b) + "," + shortest(d) + "," + shortest(n);
        if (!copper.empty() || !pitch.empty()) l += "," + copper;
        if (!pitch.empty()) l += "," + pitch;
        return l;
    }
};

void PrintTo(const Coil& c, std::ostream* out) { *out << c.name; }

const std::vector<Coil> kCoils = {
    {"readme_coil", 19, 1, 20},
    {"enamelled_and_spaced", 30, 0.5, 40, "0.45", "0.8"},
    {"spaced_only", 30, 0.5, 40, "", "1"},
    {"one_turn_of_thin_wire", 1000, 0.001, 1},
    {"long_thin_coil", 0.001, 0.001, 100000, "", "0.01"},
    {"between_whole_turns", 20, 1, 2.5},
};

class WoundCommandLine : public testing::TestWithParam<Coil> {};

TEST_P(WoundCommandLine, RowHoldsBothFiguresAsTheModelsGiveThem) {
    const Coil& c = GetParam();
    const ProgramRun tsv = run(c.arguments(true));
    ASSERT_EQ(tsv.exitStatus, 0) << tsv.err;
    EXPECT_EQ(tsv.err, "");
    const std::vector<std::string> out = split(tsv.out, '\n');
    ASSERT_EQ(out.size(), 2u) << tsv.out;
    EXPECT_EQ(out[0],
              "length_mm\twound_microhenries\tprogram_microhenries\twire_length_mm\t"
              "resistance_ohms");
    const std::vector<std::string> row = split(out[1], '\t');
    ASSERT_EQ(row.size(), 5u) << out[1];
    for (const std::string& field : row) EXPECT_EQ(shortest(number(field)), field);
    const WoundCoil wound = std::get<WoundCoil>(woundCoil(c.size()));
    const double program = evaluateCoil(c.n, c.n * c.d, c.b)->microhenries;
    EXPECT_EQ(number(row[0]), wound.length);
    EXPECT_EQ(number(row[1]), wound.microhenries);
    EXPECT_EQ(number(row[2]), program);
    EXPECT_EQ(number(row[3]), wound.wireLength);
    EXPECT_EQ(number(row[4]), wound.ohms);

    const ProgramRun text = run(c.arguments(false));
    ASSERT_EQ(text.exitStatus, 0) << text.err;
    EXPECT_EQ(text.out, *formatNumber(wound.length, kLengthPattern) + "\t" +
                            *formatNumber(wound.microhenries, kInductancePattern) + "\t" +
                            *formatNumber(program, kInductancePattern) + "\t" +
                            *formatNumber(wound.wireLength, kLengthPattern) + "\t" +
                            *formatNumber(wound.ohms, kInductancePattern) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Coils, WoundCommandLine, testing::ValuesIn(kCoils),
                         [](const testing::TestParamInfo<Coil>& p) { return p.param.name; });

TEST(WoundCommandLine, AListGivesWhatSingleRunsGive) {
    std::string list = "\"coil diameter\",\"wire\",\"turns\"\n";
    std::string expected;
    for (const Coil& c : kCoils) {
        list += c.line() + "\n";
        expected += run(c.arguments(false)).out;
    }
    const ProgramRun r = run({"wound"}, list);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(r.out, expected);
}

TEST(WoundCommandLine, RefusalsNameTheirReason) {
    const struct {
        const char* name;
        std::vector<std::string> options;
        std::string japanese, english;
    } rows[] = {
        {"turns zero", {"--turns", "0"}, "ゼロ以上再入力", "Enter numbers above zero"},
        {"half a turn", {"--turns", ".5"}, "巻数は１以上にしてください", "Enter at least one turn"},
        {"copper over the wire",
         {"--turns", "5", "--copper-diameter", "1.5"},
         "銅線径は線径以下にしてください",
         "The copper diameter must not exceed the wire diameter"},
        {"pitch under the wire",
         {"--turns", "5", "--pitch", "0.9"},
         "ピッチは線径以上にしてください",
         "The pitch must be at least the wire diameter"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> arguments = {"wound", "--coil-diameter", "20", "--wire-diameter",
                                              "1"};
        arguments.insert(arguments.end(), row.options.begin(), row.options.end());
        const ProgramRun ja = run(arguments);
        EXPECT_EQ(ja.exitStatus, 2);
        EXPECT_EQ(ja.out, "");
        EXPECT_EQ(ja.err, row.japanese + "\n");
        arguments.insert(arguments.begin(), "--lang=en");
        const ProgramRun en = run(arguments);
        EXPECT_EQ(en.exitStatus, 2);
        EXPECT_EQ(en.err, row.english + "\n");
    }
}

TEST(WoundCommandLine, RefusedLinesAreNamedAndKeepTheirPlace) {
    const ProgramRun r = run({"wound"}, "19,1,20\n19,1,0.5\n\n19;1;20;1.2\n19\t1\t20\t\t0.5\n");
    EXPECT_EQ(r.exitStatus, 2);
    const std::vector<std::string> out = split(r.out, '\n');
    ASSERT_EQ(out.size(), 5u) << r.out;
    EXPECT_EQ(out[0], "20.\t5.2211\t13.5742\t1256.8\t.0276");
    EXPECT_EQ(out[1], "\t\t\t\t");
    EXPECT_EQ(out[2], "");
    EXPECT_EQ(out[3], "\t\t\t\t");
    EXPECT_EQ(out[4], "\t\t\t\t");
    EXPECT_EQ(r.err,
              "2 行目: 巻数は１以上にしてください\n4 行目: 銅線径は線径以下にしてください\n"
              "5 行目: ピッチは線径以上にしてください\n");
}

// turns --wound: N, N − 1 and n* meet the figure as wound itself.
TEST(WoundTurnsCommandLine, RowsMeetTheFigure) {
    const struct {
        const char* name;
        std::vector<std::string> winding;  // options after the target
        WoundCoilSize size;                // turns unused
        double target;
        double whole;  // N where known by hand, else 0
    } rows[] = {
        {"ten_microhenries_on_20mm", {}, {20, 1, 0, 1, 1}, 10, 32},
        {"readme_coil", {}, {19, 1, 0, 1, 1}, 5.2211, 20},
        {"enamelled_spaced",
         {"--copper-diameter", "0.4", "--pitch", "0.6"},
         {50, 0.5, 0, 0.4, 0.6},
         100,
         0},
        {"one_turn", {}, {20, 1, 0, 1, 1}, 1e-6, 1},
    };
    const auto L = [](WoundCoilSize size, double turns) {
        size.turns = turns;
        return std::get<WoundCoil>(woundCoil(size)).microhenries;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> arguments = {"turns",
                                              "--wound",
                                              "--coil-diameter",
                                              shortest(row.size.coilDiameter),
                                              "--wire-diameter",
                                              shortest(row.size.wireDiameter),
                                              "--inductance",
                                              shortest(row.target),
                                              "--tsv"};
        arguments.insert(arguments.end(), row.winding.begin(), row.winding.end());
        const ProgramRun r = run(arguments);
        ASSERT_EQ(r.exitStatus, 0) << r.err;
        const std::vector<std::string> out = split(r.out, '\n');
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0],
                  "turns\tlength_mm\tmicrohenries\tturns_below\tlength_below_mm\t"
                  "microhenries_below\texact_turns\texact_length_mm");
        const std::vector<std::string> f = split(out[1], '\t');
        ASSERT_EQ(f.size(), 8u);
        const double whole = number(f[0]);
        if (row.whole != 0) {
            EXPECT_EQ(whole, row.whole);
        }
        EXPECT_EQ(number(f[1]), whole * row.size.pitch);
        EXPECT_EQ(number(f[2]), L(row.size, whole));
        EXPECT_GE(L(row.size, whole), row.target);
        if (whole > 1) {
            EXPECT_EQ(number(f[3]), whole - 1);
            EXPECT_LT(L(row.size, whole - 1), row.target);
        } else {
            EXPECT_EQ(f[3] + f[4] + f[5], "");
        }
        const double exact = number(f[6]);
        EXPECT_GE(L(row.size, exact), row.target);
        if (exact > 1) {
            EXPECT_LT(L(row.size, std::nextafter(exact, 0.0)), row.target);
        }
    }
}

TEST(WoundTurnsCommandLine, WithoutWoundTheWindingOptionsAreRefused) {
    const ProgramRun r = run({"turns", "--coil-diameter", "20", "--wire-diameter", "1",
                              "--inductance", "10", "--copper-diameter", "0.9"});
    EXPECT_EQ(r.exitStatus, 64);
    EXPECT_EQ(r.out, "");
}

TEST(WoundTurnsCommandLine, AListGivesWhatSingleRunsGive) {
    const ProgramRun single = run({"turns", "--wound", "--coil-diameter", "20", "--wire-diameter",
                                   "1", "--inductance", "10"});
    const ProgramRun spaced = run({"turns", "--wound", "--coil-diameter", "20", "--wire-diameter",
                                   "1", "--inductance", "10", "--pitch", "1.5"});
    const ProgramRun list = run({"turns", "--wound"}, "20,1,10\n20,1,10,,1.5\n20,1,0\n");
    EXPECT_EQ(list.exitStatus, 2);
    EXPECT_EQ(list.out, single.out + spaced.out + "\t\t\t\t\t\t\t\n");
    EXPECT_EQ(list.err, "3 行目: ゼロ以上再入力\n");
}

}  // namespace
}  // namespace aircoil
