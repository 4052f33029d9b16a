#pragma once

// A chart scene as JSON, for the page (its plot draws the scene on a canvas as the SVG writer
// and the グラフ window draw it). One object, every field named; positions and sizes in logical
// pixels to a thousandth of a pixel, colours "#rrggbb":
//   width, height
//   style        {fontPixels, lineWidth, markerRadius, background, text,
//                 forms: {rational, logarithmic}: {colour, dash: [drawn, gap] or [] (solid),
//                 marker: "circle" | "square"}}
//   plot         {left, top, width, height}
//   axes         {turn, inductance}: {scale: "linear" | "logarithmic", low, high} (the axis's
//                ends as values, exact)                                  only with a chart
//   description  the chart in words                                    only with a chart
//   lines        [{x1, y1, x2, y2, colour}]
//   curves       [{form: "rational" | "logarithmic", legend, points: [{x, y}]}]
//   markers      [{form, legend, x, y}]
//   texts        [{x, y, anchor: "start" | "middle" | "end", upright, text}]
// The shapes are in drawing order: lines, curves, markers, texts. `legend` marks the legend's
// samples of the styles, which are not data.

#include <optional>
#include <string>

#include "chart/chart_scene.h"
#include "chart/search_chart.h"
#include "layout/languages.h"

namespace aircoil {

// `language`: the description's (the scene's texts are already in it).
std::string sceneJson(const std::optional<SearchChart>& chart, const ChartScene& scene,
                      layout::Language language = layout::kDefaultLanguage);

}  // namespace aircoil
