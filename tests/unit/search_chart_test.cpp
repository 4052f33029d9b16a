// The chart of a search: its points from the rows, its axes, ticks and labels, and the row
// limit that keeps an endless search cheap.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "chart/chart_layout.h"
#include "chart/chart_scene.h"
#include "chart/scene_json.h"
#include "chart/search_chart.h"
#include "commands/search_command.h"
#include "support/case_name.h"

namespace aircoil {
namespace {

using testing_support::CaseName;

constexpr double kHuge = std::numeric_limits<double>::max();

bool isRoundStep(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    const double mantissa = step / power;
    for (const double round : {1.0, 2.0, 5.0, 10.0}) {
        if (std::fabs(mantissa - round) < 1e-9 * round) return true;
    }
    return false;
}

// What every axis must be, whatever its values: finite ends around the values, ascending
// ticks at round numbers between the ends, labels that read back as the tick values and tell
// them apart.
void expectSoundAxis(const ChartAxis& axis, double least, double greatest,
                     const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(std::isfinite(axis.low) && std::isfinite(axis.high));
    EXPECT_LT(axis.low, axis.high);
    EXPECT_LE(axis.low, least);
    EXPECT_GE(axis.high, greatest);
    ASSERT_GE(axis.ticks.size(), 2u);
    EXPECT_LE(axis.ticks.size(), 12u);
    std::set<std::string> labels;
    for (std::size_t i = 0; i < axis.ticks.size(); ++i) {
        const AxisTick& tick = axis.ticks[i];
        EXPECT_GE(tick.value, axis.low) << tick.label;
        EXPECT_LE(tick.value, axis.high) << tick.label;
        EXPECT_LE(tick.label.size(), 12u) << tick.label;
        const double read = std::strtod(tick.label.c_str(), nullptr);
        EXPECT_NEAR(read, tick.value, 1e-12 * std::fabs(tick.value)) << tick.label;
        labels.insert(tick.label);
        if (i == 0) continue;
        const double previous = axis.ticks[i - 1].value;
        EXPECT_LT(previous, tick.value);
        if (axis.scale == AxisScale::Linear) {
            EXPECT_TRUE(isRoundStep(tick.value - previous)) << previous << " to " << tick.value;
        } else {
            EXPECT_TRUE(isRoundStep(tick.value)) << tick.value;
            EXPECT_TRUE(isRoundStep(std::log10(tick.value / previous)))
                << previous << " to " << tick.value;
        }
    }
    EXPECT_EQ(labels.size(), axis.ticks.size()) << "labels must differ";
}

std::vector<std::string> labelsOf(const ChartAxis& axis) {
    std::vector<std::string> labels;
    for (const AxisTick& tick : axis.ticks) labels.push_back(tick.label);
    return labels;
}

// ---- axes on their own ---------------------------------------------------------------------

struct AxisCase {
    const char* name;
    double least;
    double greatest;
    AxisScale scale;                  // what valueAxis chooses
    std::vector<std::string> labels;  // empty: not checked beyond soundness

    friend void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }
};

class Axis : public testing::TestWithParam<AxisCase> {};

TEST_P(Axis, IsSoundAndLabelledAsTheProgramWritesNumbers) {
    const AxisCase& c = GetParam();
    const ChartAxis axis = valueAxis(c.least, c.greatest);
    EXPECT_EQ(axis.scale, c.scale);
    expectSoundAxis(axis, c.least, c.greatest, c.name);
    if (!c.labels.empty()) {
        EXPECT_EQ(labelsOf(axis), c.labels);
    }
    // Both ends of the values lie on the axis, in order.
    EXPECT_GE(axis.fraction(c.least), 0.0);
    EXPECT_LE(axis.fraction(c.greatest), 1.0);
    EXPECT_LE(axis.fraction(c.least), axis.fraction(c.greatest));
}

// clang-format off
const AxisCase kAxisCases[] = {
    {"turn_values_six_to_thirteen", 6, 13, AxisScale::Linear, {"6.", "8.", "10.", "12.", "14."}},
    {"zero_is_written_as_a_lone_point", 0.16, 2.82, AxisScale::Linear, {".", "1.", "2.", "3."}},
    {"decimals_follow_the_step", 0.113, 0.119, AxisScale::Linear,
     {".112", ".114", ".116", ".118", ".12"}},
    {"one_value_is_widened_by_its_leading_unit", 6, 6, AxisScale::Linear,
     {"5.", "5.5", "6.", "6.5", "7."}},
    {"zero_alone", 0, 0, AxisScale::Linear, {"-1.", "-.5", ".", ".5", "1."}},
    {"negative_values", -13, -6, AxisScale::Linear, {"-14.", "-12.", "-10.", "-8.", "-6."}},
    {"exactly_three_decades_stay_linear", 1, 1000, AxisScale::Linear, {}},
    {"more_than_three_decades_are_logarithmic", 0.003, 2e4, AxisScale::Logarithmic,
     {".001", ".01", ".1", "1.", "10.", "100.", "1000.", "10000.", "100000."}},
    {"zero_among_the_values_keeps_a_linear_axis", 0, 5e4, AxisScale::Linear, {}},
    {"huge_values_with_a_power_of_ten", 1.5e297, 4.2e297, AxisScale::Linear,
     {"1.e297", "2.e297", "3.e297", "4.e297", "5.e297"}},
    {"tiny_values_with_a_power_of_ten", 2.1e-303, 7.9e-303, AxisScale::Linear,
     {"2.e-303", "4.e-303", "6.e-303", "8.e-303"}},
    {"hundreds_of_decades", 1e-300, 1e300, AxisScale::Logarithmic,
     {"1.e-300", "1.e-200", "1.e-100", "1.e0", "1.e100", "1.e200", "1.e300"}},
    {"up_to_the_largest_double", 1.0, kHuge, AxisScale::Logarithmic, {}},
    {"from_the_smallest_double", std::numeric_limits<double>::denorm_min(), 1.0,
     AxisScale::Logarithmic, {}},
    {"whole_range_of_doubles", -kHuge, kHuge, AxisScale::Linear, {}},
    {"largest_double_alone", kHuge, kHuge, AxisScale::Linear, {}},
    {"subnormals_alone", 4e-320, 4e-320, AxisScale::Linear, {}},
    {"too_close_to_tell_apart", 1e15, 1e15 + 2, AxisScale::Linear, {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, Axis, testing::ValuesIn(kAxisCases), CaseName());

TEST(AxisFraction, IsProportionalOnEitherScale) {
    const ChartAxis linear = linearAxis(6, 13);  // 6 to 14
    EXPECT_DOUBLE_EQ(linear.fraction(6), 0.0);
    EXPECT_DOUBLE_EQ(linear.fraction(10), 0.5);
    EXPECT_DOUBLE_EQ(linear.fraction(14), 1.0);
    const ChartAxis logarithmic = logarithmicAxis(0.003, 2e4);  // 0.001 to 100000
    EXPECT_DOUBLE_EQ(logarithmic.fraction(0.001), 0.0);
    EXPECT_DOUBLE_EQ(logarithmic.fraction(10), 0.5);
    EXPECT_DOUBLE_EQ(logarithmic.fraction(1e5), 1.0);
    const ChartAxis widest = linearAxis(-kHuge, kHuge);
    EXPECT_DOUBLE_EQ(widest.fraction(0), 0.5);
}

// ---- charts of searches --------------------------------------------------------------------

struct ChartCase {
    const char* name;
    CoilTexts coil;
    const char* steps;
    std::size_t rowLimit;
    std::size_t points;
    bool beyondLimit;
    SearchStatus end;  // how the search stands after the rows were pulled
    std::vector<ChartLine> lines;
    AxisScale inductanceScale;

    friend void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.name; }
};

constexpr CoilRegime R = CoilRegime::RationalForm;
constexpr CoilRegime L = CoilRegime::LogarithmicForm;

// clang-format off
const ChartCase kChartCases[] = {
    {"one_point", {"20", "1", "5"}, "1", 100, 1, false, SearchStatus::Completed, {{R, 0, 0}},
     AxisScale::Linear},
    {"equal_values", {"20", "0", "5"}, "4", 100, 4, false, SearchStatus::Completed, {{R, 0, 3}},
     AxisScale::Linear},
    {"form_switch_in_the_middle", {"20", "1", "5"}, "8", 100, 8, false, SearchStatus::Completed,
     {{R, 0, 4}, {L, 4, 7}}, AxisScale::Linear},
    {"failing_step_ends_the_plot", {"20", "1e101", "0"}, "100", 100, 9, false,
     SearchStatus::StoppedOnBadStep, {{L, 0, 8}}, AxisScale::Linear},
    {"logarithmic_axis_then_a_failing_step", {"20", "7e100", "0"}, "100", 100, 13, false,
     SearchStatus::StoppedOnBadStep, {{L, 0, 12}}, AxisScale::Logarithmic},
    {"huge_values", {"1e100", "1e100", "0"}, "5", 100, 5, false, SearchStatus::Completed,
     {{L, 0, 4}}, AxisScale::Linear},
    {"tiny_values", {"1e-100", "1e-100", "0"}, "5", 100, 5, false, SearchStatus::Completed,
     {{L, 0, 4}}, AxisScale::Linear},
    {"many_decades_on_a_logarithmic_axis", {"20", "1", "0"}, "1000", 1000, 1000, false,
     SearchStatus::Completed, {{R, 0, 9}, {L, 9, 999}}, AxisScale::Logarithmic},
    {"zero_inductance_keeps_a_linear_axis", {"20", "1", "-1"}, "30", 100, 30, false,
     SearchStatus::Completed, {{R, 0, 10}, {L, 10, 29}}, AxisScale::Linear},
    {"search_of_1e300_steps_takes_the_rows_shown", {"20", "1", "5"}, "1e300", 40, 40, true,
     SearchStatus::Running, {{R, 0, 4}, {L, 4, 39}}, AxisScale::Logarithmic},
    {"exactly_as_many_rows_as_the_limit", {"20", "1", "5"}, "8", 8, 8, false,
     SearchStatus::Completed, {{R, 0, 4}, {L, 4, 7}}, AxisScale::Linear},
    {"one_row_past_the_limit", {"20", "1", "5"}, "9", 8, 8, true, SearchStatus::Running,
     {{R, 0, 4}, {L, 4, 7}}, AxisScale::Linear},
};
// clang-format on

class Chart : public testing::TestWithParam<ChartCase> {};

// The same search pulled row by row as the print area pulls it: the numbers of every row.
std::vector<SearchRowValues> printedRows(const ChartCase& c) {
    SearchRun run = SearchCommand(c.coil, c.steps);
    std::vector<SearchRowValues> rows;
    while (rows.size() < c.rowLimit) {
        const std::optional<PrintLine> line = run.next();
        if (!line) break;
        if (!line->isBlank()) rows.push_back(run.rowValues());
    }
    return rows;
}

TEST_P(Chart, HasAPointPerPrintedRowAndSoundAxes) {
    const ChartCase& c = GetParam();
    SearchRun run = SearchCommand(c.coil, c.steps);
    ChartRows rows = pullChartRows(run, c.rowLimit);
    EXPECT_EQ(rows.beyondLimit, c.beyondLimit);
    EXPECT_EQ(run.status(), c.end);
    ASSERT_EQ(rows.points.size(), c.points);

    // Each point is its row: T, the value of the form that applied at that step, that form.
    const std::vector<SearchRowValues> printed = printedRows(c);
    ASSERT_EQ(printed.size(), c.points);
    for (std::size_t i = 0; i < c.points; ++i) {
        const SearchRowValues& row = printed[i];
        const ChartPoint& point = rows.points[i];
        EXPECT_EQ(point.turnValue, row.turnValue) << "row " << i + 1;
        EXPECT_EQ(point.regime, row.regime) << "row " << i + 1;
        EXPECT_EQ(point.microhenries, row.regime == R ? row.rational : row.logarithmic)
            << "row " << i + 1;
    }

    const std::optional<SearchChart> chart = makeSearchChart(std::move(rows.points));
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->lines, c.lines);
    EXPECT_EQ(chart->inductanceAxis.scale, c.inductanceScale);
    EXPECT_EQ(chart->turnAxis.scale, AxisScale::Linear);
    double leastT = kHuge, mostT = -kHuge, leastL = kHuge, mostL = -kHuge;
    for (const ChartPoint& p : chart->points) {
        leastT = std::min(leastT, p.turnValue);
        mostT = std::max(mostT, p.turnValue);
        leastL = std::min(leastL, p.microhenries);
        mostL = std::max(mostL, p.microhenries);
    }
    expectSoundAxis(chart->turnAxis, leastT, mostT, "turn axis");
    expectSoundAxis(chart->inductanceAxis, leastL, mostL, "inductance axis");

    // Every point lies inside the plot area of the standard drawing.
    const chart_layout::PlotArea area =
        chart_layout::plotArea(*chart, chart_layout::kWidth, chart_layout::kHeight);
    for (const ChartPoint& p : chart->points) {
        const chart_layout::PlotPosition at = chart_layout::plotPosition(*chart, area, p);
        EXPECT_GE(at.x, area.left - 1e-9);
        EXPECT_LE(at.x, area.right() + 1e-9);
        EXPECT_GE(at.y, area.top - 1e-9);
        EXPECT_LE(at.y, area.bottom() + 1e-9);
    }
    EXPECT_FALSE(chart_layout::chartDescription(*chart).empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Chart, testing::ValuesIn(kChartCases), CaseName());

TEST(ChartOfNoRows, IsNone) {
    SearchRun run = SearchCommand({.coilDiameter = "20", .wireDiameter = "1", .turns = "5"}, "0");
    ChartRows rows = pullChartRows(run, 100);
    EXPECT_TRUE(rows.points.empty());
    EXPECT_FALSE(rows.beyondLimit);
    EXPECT_FALSE(makeSearchChart(std::move(rows.points)));
}

TEST(ChartDescription, NamesTheRangesAndWhereEachFormApplies) {
    SearchRun run = SearchCommand({.coilDiameter = "20", .wireDiameter = "1", .turns = "5"}, "8");
    const std::optional<SearchChart> chart = makeSearchChart(pullChartRows(run, 100).points);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart_layout::chartDescription(*chart),
              "巻数 T 6. … 13.、8 点。インダクタンス .1604 … 2.8217 μＨ。"
              "2a ≤ b: T 6. … 10.。2a > b: T 11. … 13.。");
    // English reads its numbers as a person says them, its unit in ASCII and the micro sign.
    EXPECT_EQ(chart_layout::chartDescription(*chart, layout::Language::English),
              "Turns 6 to 13, 8 points. Inductance 0.1604 to 2.8217 µH. "
              "2a ≤ b: turns 6 to 10. 2a > b: turns 11 to 13.");
}

// The one place the forms' styles are decided: every front end draws what the scene says. The
// forms must differ in colour, in dash and in marker, so that the chart reads without colour.
TEST(ChartSceneStyle, RationalSolidWithCirclesLogarithmicDashedWithSquares) {
    SearchRun run = SearchCommand({.coilDiameter = "20", .wireDiameter = "1", .turns = "5"}, "8");
    const std::optional<SearchChart> chart = makeSearchChart(pullChartRows(run, 100).points);
    for (const std::optional<SearchChart>& shown : {chart, std::optional<SearchChart>()}) {
        const ChartScene scene = chartScene(shown, chart_layout::kWidth, chart_layout::kHeight);
        const chart_layout::FormStyle& rational = scene.style.of(R);
        const chart_layout::FormStyle& logarithmic = scene.style.of(L);
        EXPECT_FALSE(rational.dash);
        EXPECT_EQ(rational.marker, chart_layout::MarkerShape::Circle);
        ASSERT_TRUE(logarithmic.dash);
        EXPECT_GT(logarithmic.dash->drawn, 0.0);
        EXPECT_GT(logarithmic.dash->gap, 0.0);
        EXPECT_EQ(logarithmic.marker, chart_layout::MarkerShape::Square);
        const auto rgb = [](layout::Rgb c) { return c.red << 16 | c.green << 8 | c.blue; };
        EXPECT_NE(rgb(rational.colour), rgb(logarithmic.colour));
        EXPECT_NE(rgb(rational.colour), rgb(scene.style.background));
        EXPECT_NE(rgb(logarithmic.colour), rgb(scene.style.background));
        EXPECT_NE(rgb(scene.style.text), rgb(scene.style.background));
    }
}

// The scene as the page reads it: every field by name, positions to a thousandth of a pixel,
// the style with it; the axes and the description only with a chart.
TEST(SceneJson, NamesEveryFieldAndRoundsPositionsToThousandths) {
    const ChartScene scene{100.0004,
                           50,
                           chart_layout::kChartStyle,
                           {10, 5, 80.1234567, 40},
                           {{1.0004, 2.0006, 3, 4, {0xDD, 0xDD, 0xDD}}},
                           {{R, {{1.23456, 2}, {-0.0001, 1e300}}, true}},
                           {{L, 5.5555, 6, false}},
                           {{7, 8, "a\"b", TextAnchor::End, true}}};
    EXPECT_EQ(sceneJson(std::nullopt, scene),
              R"({"width":100,"height":50,"style":{"fontPixels":13,"lineWidth":1.5,)"
              R"("markerRadius":3.5,"background":"#ffffff","text":"#000000","forms":{)"
              R"("rational":{"colour":"#1f4e9c","dash":[],"marker":"circle"},)"
              R"("logarithmic":{"colour":"#c44e00","dash":[7,4],"marker":"square"}}},)"
              R"("plot":{"left":10,"top":5,"width":80.123,"height":40},)"
              R"("lines":[{"x1":1,"y1":2.001,"x2":3,"y2":4,"colour":"#dddddd"}],)"
              R"("curves":[{"form":"rational","legend":true,"points":[{"x":1.235,"y":2},)"
              R"({"x":-0,"y":1e+300}]}],)"
              R"("markers":[{"form":"logarithmic","legend":false,"x":5.556,"y":6}],)"
              R"("texts":[{"x":7,"y":8,"anchor":"end","upright":true,"text":"a\"b"}]})");

    SearchRun run = SearchCommand({.coilDiameter = "20", .wireDiameter = "1", .turns = "5"}, "8");
    const std::optional<SearchChart> chart = makeSearchChart(pullChartRows(run, 100).points);
    ASSERT_TRUE(chart);
    const std::string json = sceneJson(chart, chartScene(chart, 720, 450));
    EXPECT_NE(json.find(R"("axes":{"turn":{"scale":"linear","low":6,"high":14},)"
                        R"("inductance":{"scale":"linear","low":0,"high":3}},)"
                        R"("description":"巻数 T 6. … 13.、8 点。)"),
              std::string::npos)
        << json;
}

TEST(ChartScene, TitlesInTheLanguageAskedFor) {
    SearchRun run = SearchCommand({.coilDiameter = "20", .wireDiameter = "1", .turns = "5"}, "8");
    const std::optional<SearchChart> chart = makeSearchChart(pullChartRows(run, 100).points);
    for (const layout::Language language : layout::kLanguages) {
        const ChartScene scene = chartScene(chart, 640, 400, language);
        std::set<std::string> texts;
        for (const SceneText& text : scene.texts) texts.insert(text.text);
        EXPECT_TRUE(texts.contains(std::string(layout::kTurnAxisTitles.in(language))));
        EXPECT_TRUE(texts.contains(std::string(layout::kInductanceAxisTitles.in(language))));
    }
}

// The page asks for the scene in its language: the description in the JSON is the one in that
// language, and the two languages' differ.
TEST(SceneJson, DescriptionInTheLanguageAskedFor) {
    SearchRun run = SearchCommand({.coilDiameter = "20", .wireDiameter = "1", .turns = "5"}, "8");
    const std::optional<SearchChart> chart = makeSearchChart(pullChartRows(run, 100).points);
    ASSERT_TRUE(chart);
    EXPECT_NE(chart_layout::chartDescription(*chart, layout::Language::English),
              chart_layout::chartDescription(*chart, layout::Language::Japanese));
    for (const layout::Language language : layout::kLanguages) {
        const std::string json = sceneJson(chart, chartScene(chart, 720, 450, language), language);
        EXPECT_NE(json.find(R"("description":")" +
                            chart_layout::chartDescription(*chart, language) + '"'),
                  std::string::npos)
            << json;
    }
}

}  // namespace
}  // namespace aircoil
