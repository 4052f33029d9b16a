#pragma once

// A chart scene as text for the page (chart.js draws it on a canvas): one shape per line,
// fields separated by tabs, numbers in logical pixels with up to three decimals.
//
//   size        width  height
//   style       fontPixels lineWidth markerRadius dashOn dashOff background rational logarithmic
//   text plot        left top width height axis        turn|inductance linear|logarithmic low high
//   (17 significant digits) description text (absent without a point) line        x1 y1 x2 y2
//   colour curve       rational|logarithmic data|legend x,y x,y … marker      rational|logarithmic
//   data|legend x y text        x y start|middle|end level|upright text
//
// Colours are written #rrggbb. The shapes follow in drawing order: lines, curves, markers, texts.

#include <optional>
#include <string>

#include "chart/chart_scene.h"
#include "chart/search_chart.h"

namespace aircoil::web {

// `language`: the description's (the scene's texts are already in it).
std::string sceneText(const std::optional<SearchChart>& chart, const ChartScene& scene,
                      layout::Language language = layout::kDefaultLanguage);

}  // namespace aircoil::web
