#pragma once

// A search chart as a list of simple shapes in logical pixels, which every front end draws
// as it is: the SVG writer, the グラフ window's QPainter and the page's canvas. Layout, ticks,
// labels and styles are decided here once.

#include <optional>
#include <string>
#include <vector>

#include "chart/chart_layout.h"
#include "chart/search_chart.h"
#include "layout/layout.h"

namespace aircoil {

// A straight line: grid lines, the axes and their ticks.
struct SceneLine {
    double x1, y1, x2, y2;
    layout::Rgb colour;
};

// Where a text's anchor point lies along it.
enum class TextAnchor { Start, Middle, End };

// A text whose baseline passes through (x, y); an upright text reads bottom to top, turned a
// quarter turn counter-clockwise about (x, y).
struct SceneText {
    double x, y;
    std::string text;
    TextAnchor anchor;
    bool upright = false;
};

// A polyline in the style of one form (chart_layout: colour and dash).
struct SceneCurve {
    CoilRegime regime;
    std::vector<chart_layout::PlotPosition> points;
    bool legend = false;  // the legend's sample of the style, not data
};

// A point's marker in the style of its form: a circle for the rational form, a square for the
// logarithmic form, centred on (x, y).
struct SceneMarker {
    CoilRegime regime;
    double x, y;
    bool legend = false;
};

struct ChartScene {
    double width, height;
    chart_layout::PlotArea plot;
    std::vector<SceneLine> lines;      // drawn first, in order
    std::vector<SceneCurve> curves;    // then the curve, stretch by stretch
    std::vector<SceneMarker> markers;  // then the markers (legend markers included)
    std::vector<SceneText> texts;      // and the texts last
};

// The shapes of `chart` in a drawing `width` × `height` (logical pixels). Without a chart (a
// search that printed no row) the scene has the frame, the axis titles and the legend only.
// The axis titles and the legend are in `language`.
ChartScene chartScene(const std::optional<SearchChart>& chart, double width, double height,
                      layout::Language language = layout::kDefaultLanguage);

}  // namespace aircoil
