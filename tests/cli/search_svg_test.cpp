// `aircoil search --svg`: the plot as SVG. Its points are read back two ways and compared with
// what `aircoil search --tsv` writes for the same search: the exact numbers in the metadata,
// and the drawn curve through the axis's own tick marks and labels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart/chart_scene.h"
#include "cli/run_commands.h"
#include "cli/search_svg.h"
#include "support/case_name.h"

namespace aircoil {
namespace {

using testing_support::CaseName;

struct CommandRun {
    std::string out;
    std::string err;
    int status;
};

std::string readAll(std::FILE* file) {
    std::string text;
    std::rewind(file);
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        text.push_back(static_cast<char>(c));
    return text;
}

CommandRun search(const CoilTexts& coil, const char* steps, bool svg,
                  layout::Language language = layout::kDefaultLanguage) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    cli::Output output(out, err, language);
    const int status =
        svg ? cli::runSearchSvg(coil, steps, output) : cli::runSearch(coil, steps, true, output);
    CommandRun run{readAll(out), readAll(err), status};
    std::fclose(out);
    std::fclose(err);
    return run;
}

// ---- reading the two outputs -------------------------------------------------------------------

struct TsvRow {
    double turns;
    std::optional<double> rational, logarithmic;
};

std::optional<double> field(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

std::vector<TsvRow> parseTsv(const std::string& text) {
    std::vector<TsvRow> rows;
    std::size_t at = text.find('\n') + 1;  // after the header
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = line.find('\t', tab1 + 1);
        rows.push_back({std::strtod(line.c_str(), nullptr),
                        field(line.substr(tab1 + 1, tab2 - tab1 - 1)),
                        field(line.substr(tab2 + 1))});
        at = end + 1;
    }
    return rows;
}

// The elements named `tag` ("<line ", ...), each as its text up to '>' and what follows up to
// the next '<' (a text element's content).
struct Element {
    std::string tag;
    std::string content;

    std::string attribute(const std::string& name) const {
        const std::size_t at = tag.find(" " + name + "=\"");
        if (at == std::string::npos) return {};
        const std::size_t start = at + name.size() + 3;
        return tag.substr(start, tag.find('"', start) - start);
    }
    double number(const std::string& name) const {
        return std::strtod(attribute(name).c_str(), nullptr);
    }
};

std::vector<Element> elements(const std::string& svg, const std::string& opening) {
    std::vector<Element> found;
    for (std::size_t at = svg.find(opening); at != std::string::npos;
         at = svg.find(opening, at + 1)) {
        const std::size_t close = svg.find('>', at);
        const std::size_t next = svg.find('<', close);
        found.push_back({svg.substr(at, close - at), svg.substr(close + 1, next - close - 1)});
    }
    return found;
}

struct SvgPoint {
    double turns, microhenries;
    std::string form;
};

std::vector<SvgPoint> metadataPoints(const std::string& svg) {
    std::vector<SvgPoint> points;
    for (const Element& e : elements(svg, "<aircoil:point ")) {
        points.push_back({e.number("turns"), e.number("microhenries"), e.attribute("form")});
    }
    return points;
}

// The drawn curve's vertices in order, a vertex shared by two stretches counted once.
std::vector<std::pair<double, double>> drawnCurve(const std::string& svg) {
    std::vector<std::pair<double, double>> vertices;
    for (const Element& e : elements(svg, "<polyline ")) {
        if (e.attribute("class").find("legend") != std::string::npos) continue;
        const std::string list = e.attribute("points");
        bool first = true;
        for (std::size_t at = 0; at < list.size();) {
            char* end = nullptr;
            const double x = std::strtod(list.c_str() + at, &end);
            const double y = std::strtod(end + 1, &end);
            at = static_cast<std::size_t>(end - list.c_str()) + 1;
            if (first && !vertices.empty()) {
                EXPECT_EQ(vertices.back(), std::make_pair(x, y)) << "stretches must join";
            } else {
                vertices.emplace_back(x, y);
            }
            first = false;
        }
    }
    return vertices;
}

// An axis as the drawing shows it: tick marks (their pixel positions) and their labels.
struct DrawnAxis {
    std::vector<double> pixels;
    std::vector<double> values;
    bool logarithmic = false;

    // The pixel position of `value`, interpolated between the outer ticks.
    double pixelOf(double value) const {
        const auto t = [this](double v) { return logarithmic ? std::log10(v) : v; };
        const double share =
            (t(value) - t(values.front())) / (t(values.back()) - t(values.front()));
        return pixels.front() + share * (pixels.back() - pixels.front());
    }
};

// A tick label as the program writes numbers: "6.", ".5", "2.e297", and zero as a lone point.
std::optional<double> labelValue(const std::string& text) {
    if (text == ".") return 0.0;
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (*end != '\0') return std::nullopt;
    return value;
}

// Decides between a linear and a logarithmic reading by which one puts every tick in place.
void chooseScale(DrawnAxis& axis) {
    for (const bool logarithmic : {false, true}) {
        axis.logarithmic = logarithmic;
        bool fits = true;
        for (std::size_t i = 0; i < axis.values.size(); ++i) {
            if (logarithmic && axis.values[i] <= 0) fits = false;
            if (fits && std::fabs(axis.pixelOf(axis.values[i]) - axis.pixels[i]) > 0.02)
                fits = false;
        }
        if (fits) return;
    }
    ADD_FAILURE() << "the ticks fit neither a linear nor a logarithmic axis";
}

std::pair<DrawnAxis, DrawnAxis> drawnAxes(const std::string& svg) {
    DrawnAxis across, up;
    for (const Element& e : elements(svg, "<line ")) {
        if (e.attribute("stroke") != "#000000") continue;
        if (e.number("x1") == e.number("x2") && e.number("y2") - e.number("y1") == 5.0) {
            across.pixels.push_back(e.number("x1"));
        } else if (e.number("y1") == e.number("y2") && e.number("x2") - e.number("x1") == 5.0) {
            up.pixels.push_back(e.number("y1"));
        }
    }
    for (const Element& e : elements(svg, "<text ")) {
        const std::optional<double> value = labelValue(e.content);
        if (!value) continue;
        if (e.attribute("text-anchor") == "middle") across.values.push_back(*value);
        if (e.attribute("text-anchor") == "end") up.values.push_back(*value);
    }
    EXPECT_EQ(across.pixels.size(), across.values.size());
    EXPECT_EQ(up.pixels.size(), up.values.size());
    EXPECT_GE(across.values.size(), 2u);
    EXPECT_GE(up.values.size(), 2u);
    chooseScale(across);
    chooseScale(up);
    return {across, up};
}

// ---- the table ---------------------------------------------------------------------------------

struct SvgCase {
    const char* name;
    CoilTexts coil;
    const char* steps;
    int status;
    std::size_t rows;

    friend void PrintTo(const SvgCase& c, std::ostream* os) { *os << c.name; }
};

// clang-format off
const SvgCase kCases[] = {
    {"form_switch_in_the_middle", {"20", "1", "5"}, "8", cli::kExitOk, 8},
    {"one_point", {"20", "1", "5"}, "1", cli::kExitOk, 1},
    {"equal_values", {"20", "0", "5"}, "5", cli::kExitOk, 5},
    {"logarithmic_axis", {"20", "1", "0"}, "1000", cli::kExitOk, 1000},
    {"huge_values", {"1e100", "1e100", "0"}, "6", cli::kExitOk, 6},
    {"tiny_values", {"1e-100", "1e-100", "0"}, "6", cli::kExitOk, 6},
    {"failing_step_ends_the_plot", {"20", "1e101", "0"}, "100", cli::kExitRefused, 9},
    {"no_rows", {"20", "1", "5"}, "0", cli::kExitOk, 0},
    {"every_step_up_to_the_limit", {"20", "0.01", "1"}, "10000", cli::kExitOk, 10000},
};
// clang-format on

class SearchSvg : public testing::TestWithParam<SvgCase> {};

TEST_P(SearchSvg, PointsAreTheTsvRows) {
    const SvgCase& c = GetParam();
    const CommandRun svg = search(c.coil, c.steps, true);
    const CommandRun tsv = search(c.coil, c.steps, false);
    EXPECT_EQ(svg.status, c.status);
    EXPECT_EQ(tsv.status, c.status);
    ASSERT_TRUE(svg.out.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    ASSERT_TRUE(svg.out.ends_with("</svg>\n"));

    const std::vector<TsvRow> rows = parseTsv(tsv.out);
    const std::vector<SvgPoint> points = metadataPoints(svg.out);
    ASSERT_EQ(rows.size(), c.rows);
    ASSERT_EQ(points.size(), c.rows);
    const double b = std::strtod(c.coil.coilDiameter.data(), nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(points[i].turns, rows[i].turns);
        // The form that applied at this step: rational while 2·T <= b.
        const bool rational = 2 * rows[i].turns <= b;
        EXPECT_EQ(points[i].form, rational ? "rational" : "logarithmic");
        EXPECT_EQ(points[i].microhenries, rational ? rows[i].rational : rows[i].logarithmic);
    }
    if (c.rows == 0) return;

    // The drawn curve passes through every row, read through the axes' own ticks.
    const std::vector<std::pair<double, double>> curve = drawnCurve(svg.out);
    ASSERT_EQ(curve.size(), c.rows);
    const auto [across, up] = drawnAxes(svg.out);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_NEAR(curve[i].first, across.pixelOf(points[i].turns), 0.02);
        EXPECT_NEAR(curve[i].second, up.pixelOf(points[i].microhenries), 0.02);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SearchSvg, testing::ValuesIn(kCases), CaseName());

TEST(SearchSvgLimit, MoreStepsThanTheLimitWriteNothingAndEndWithUsage) {
    const std::pair<layout::Language, const char*> messages[] = {
        {layout::Language::Japanese,
         "aircoil: search --svg: ステップが 10000 を超えています。グラフに描けるのは 10000 "
         "ステップまでです（--tsv なら制限はありません）\n"
         "詳しくは 'aircoil --help' を実行してください。\n"},
        {layout::Language::English,
         "aircoil: search --svg: more than 10000 steps; the plot draws at most 10000 "
         "(--tsv writes any number)\nTry 'aircoil --help'.\n"}};
    for (const auto& [language, message] : messages) {
        for (const char* steps : {"10001", "1e300"}) {
            const CommandRun run = search({"20", "0.01", "1"}, steps, true, language);
            SCOPED_TRACE(steps);
            EXPECT_EQ(run.status, cli::kExitUsage);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, message);
        }
    }
}

TEST(SearchSvgTexts, TitleShowsTheTextsEscaped) {
    const CommandRun run = search({"20<b>&\"'", "1\x01\xff", "5"}, "2", true);
    EXPECT_EQ(run.status, cli::kExitOk);
    EXPECT_NE(run.out.find(
                  "<title id=\"title\">aircoil search --coil-diameter 20&lt;b&gt;&amp;&quot;"
                  "&apos; --wire-diameter 1\xEF\xBF\xBD\xEF\xBF\xBD --turns 5 --steps 2</title>"),
              std::string::npos)
        << run.out.substr(0, 800);
    EXPECT_EQ(run.out.find("<b>"), std::string::npos);
    EXPECT_NE(run.out.find(">巻数 T</text>"), std::string::npos);
    EXPECT_NE(run.out.find(">インダクタンス μＨ</text>"), std::string::npos);
}

// ---- the scene's styles -----------------------------------------------------------------------

// The writer draws the style the scene carries and decides none of it: each row changes the
// scene's style, and the drawing must follow.
struct StyleCase {
    const char* name;
    void (*change)(ChartScene& scene);

    friend void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.name; }
};

std::string hex(layout::Rgb rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text;
}

std::string dashOf(const chart_layout::FormStyle& style) {
    if (!style.dash) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%g %g", style.dash->drawn, style.dash->gap);
    return text;
}

CoilRegime formOf(const Element& e) {
    const std::string name = e.attribute("class");
    EXPECT_TRUE(name.starts_with("rational") || name.starts_with("logarithmic")) << name;
    return name.starts_with("rational") ? CoilRegime::RationalForm : CoilRegime::LogarithmicForm;
}

class SvgStyle : public testing::TestWithParam<StyleCase> {};

TEST_P(SvgStyle, FollowsTheScene) {
    SearchRun run = SearchCommand({"20", "1", "5"}, "8");  // both forms, with markers
    const std::optional<SearchChart> chart = makeSearchChart(pullChartRows(run, 100).points);
    ChartScene scene = chartScene(chart, chart_layout::kWidth, chart_layout::kHeight);
    GetParam().change(scene);
    const chart_layout::ChartStyle& style = scene.style;
    const std::string svg = cli::searchSvg(chart, scene, "t");

    EXPECT_EQ(elements(svg, "<svg ").at(0).number("font-size"), style.fontPixels);
    EXPECT_EQ(elements(svg, "<rect width=").at(0).attribute("fill"), hex(style.background));
    const Element curves = elements(svg, "<g fill=\"none\"").at(0);
    EXPECT_EQ(curves.number("stroke-width"), style.lineWidth);
    EXPECT_EQ(elements(svg, "<g fill=\"#").at(0).attribute("fill"), hex(style.text));

    std::size_t seen[2] = {0, 0};
    for (const Element& e : elements(svg, "<polyline ")) {
        const CoilRegime form = formOf(e);
        ++seen[static_cast<int>(form)];
        EXPECT_EQ(e.attribute("stroke"), hex(style.of(form).colour)) << e.tag;
        EXPECT_EQ(e.attribute("stroke-dasharray"), dashOf(style.of(form))) << e.tag;
    }
    EXPECT_GE(seen[0], 2u);  // a stretch and the legend's sample of each form
    EXPECT_GE(seen[1], 2u);

    std::size_t markers = 0;
    for (const auto& [opening, shape] :
         {std::pair("<circle ", chart_layout::MarkerShape::Circle),
          std::pair("<rect class", chart_layout::MarkerShape::Square)}) {
        for (const Element& e : elements(svg, opening)) {
            ++markers;
            const chart_layout::FormStyle& form = style.of(formOf(e));
            EXPECT_EQ(form.marker, shape) << e.tag;
            EXPECT_EQ(e.attribute("fill"), hex(form.colour)) << e.tag;
            EXPECT_EQ(
                shape == chart_layout::MarkerShape::Circle ? e.number("r") : e.number("width") / 2,
                style.markerRadius)
                << e.tag;
        }
    }
    EXPECT_EQ(markers, scene.markers.size());
}

// clang-format off
const StyleCase kStyleCases[] = {
    {"as_made", [](ChartScene&) {}},
    {"forms_swapped", [](ChartScene& s) { std::swap(s.style.rational, s.style.logarithmic); }},
    {"every_value_changed", [](ChartScene& s) {
        s.style = {.fontPixels = 20, .lineWidth = 3, .markerRadius = 5,
                   .background = {1, 2, 3}, .text = {4, 5, 6},
                   .rational = {{7, 8, 9}, chart_layout::Dash{2, 6}, chart_layout::MarkerShape::Square},
                   .logarithmic = {{10, 11, 12}, std::nullopt, chart_layout::MarkerShape::Circle}};
    }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, SvgStyle, testing::ValuesIn(kStyleCases), CaseName());

struct XmlTextCase {
    const char* name;
    std::string text;
    std::string escaped;

    friend void PrintTo(const XmlTextCase& c, std::ostream* os) { *os << c.name; }
};

class XmlText : public testing::TestWithParam<XmlTextCase> {};

TEST_P(XmlText, EscapesMarkupAndReplacesWhatXmlCannotHold) {
    EXPECT_EQ(cli::xmlText(GetParam().text), GetParam().escaped);
}

// clang-format off
const XmlTextCase kXmlTexts[] = {
    {"plain", "20mm", "20mm"},
    {"markup", "<a href=\"x\">&'", "&lt;a href=&quot;x&quot;&gt;&amp;&apos;"},
    {"japanese_kept", "インダクタンス μＨ", "インダクタンス μＨ"},
    {"tab_and_line_breaks_kept", "a\tb\nc\rd", "a\tb\nc\rd"},
    {"control_character", std::string("a\x01" "b\0c", 5), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c"},
    {"invalid_byte", "1\xff", "1\xEF\xBF\xBD"},
    {"overlong_slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"truncated_sequence", "\xE3\x81", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"noncharacter_fffe", "\xEF\xBF\xBE", "\xEF\xBF\xBD"},
    {"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, XmlText, testing::ValuesIn(kXmlTexts), CaseName());

}  // namespace
}  // namespace aircoil
