#pragma once

// How a search chart is drawn, the same in every front end (the SVG of `aircoil search --svg`,
// the グラフ window, the page): sizes in logical pixels, colours, styles, texts, and where
// the plot area lies inside a drawing of a given size.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "chart/search_chart.h"
#include "layout/languages.h"
#include "layout/layout.h"

namespace aircoil::chart_layout {

inline constexpr double kWidth = 720.0;  // the SVG's size and the グラフ window's first size
inline constexpr double kHeight = 450.0;
inline constexpr double kFontPixels = 13.0;   // tick labels, axis titles and legend
inline constexpr double kLabelAdvance = 8.0;  // room per character of a tick label
inline constexpr double kTickLength = 5.0;
inline constexpr double kGap = 5.0;
inline constexpr double kMarginTop = 34.0;    // the legend's row above the plot
inline constexpr double kMarginRight = 24.0;  // at least; more for a long last turn label
inline constexpr double kLineWidth = 1.5;
inline constexpr double kMarkerRadius = 3.5;     // a circle's radius, half a square's side
inline constexpr std::size_t kMarkerLimit = 60;  // markers on the points up to this many points
// The logarithmic form's dash: drawn, then left out, in logical pixels.
inline constexpr std::array<double, 2> kDash{7.0, 4.0};
inline constexpr double kLegendLineLength = 28.0;

// The forms differ in colour, in dash (solid and dashed) and in marker (circle and square),
// so that the chart reads in greyscale and for colour-blind people.
inline constexpr layout::Rgb kRationalColour{0x1F, 0x4E, 0x9C};     // dark blue, solid, circles
inline constexpr layout::Rgb kLogarithmicColour{0xC4, 0x4E, 0x00};  // dark orange, dashed, squares
inline constexpr layout::Rgb kBackgroundColour{0xFF, 0xFF, 0xFF};
inline constexpr layout::Rgb kAxisColour{0x00, 0x00, 0x00};
inline constexpr layout::Rgb kGridColour{0xDD, 0xDD, 0xDD};

// The Japanese texts; both languages are in the layout table (languages.h).
inline constexpr std::string_view kTurnAxisTitle = layout::kTurnAxisTitles.japanese;
inline constexpr std::string_view kInductanceAxisTitle = layout::kInductanceAxisTitles.japanese;
// Each form by the condition under which it applies (a the coil length, b its diameter).
inline constexpr std::string_view kRationalLegend = layout::kRationalLegends.japanese;
inline constexpr std::string_view kLogarithmicLegend = layout::kLogarithmicLegends.japanese;

// The plot area inside a drawing: where the axes' ends lie, in logical pixels from the
// drawing's top left corner.
struct PlotArea {
    double left, top, width, height;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

struct PlotPosition {
    double x, y;
};

// The plot area of a drawing `width` × `height`: the margins leave room for the legend above,
// the inductance axis's labels (as long as the longest) and title on the left, and the turn
// axis's labels and title below. At least one pixel each way.
PlotArea plotArea(const SearchChart& chart, double width, double height);

// Where a value pair lies in the drawing.
PlotPosition plotPosition(const SearchChart& chart, const PlotArea& area, double turnValue,
                          double microhenries);
inline PlotPosition plotPosition(const SearchChart& chart, const PlotArea& area,
                                 const ChartPoint& point) {
    return plotPosition(chart, area, point.turnValue, point.microhenries);
}

// Whether the points are few enough to carry markers.
inline bool drawsMarkers(const SearchChart& chart) { return chart.points.size() <= kMarkerLimit; }

// The chart in words, for screen readers and an SVG's description: the range of the turn value
// and of the inductance, and the turn values over which each form applies. Numbers are written
// as the window writes them; the words are in `language`.
std::string chartDescription(const SearchChart& chart,
                             layout::Language language = layout::kDefaultLanguage);

}  // namespace aircoil::chart_layout
