#include "scene_text.h"

#include <cstdio>
#include <string_view>

namespace aircoil::web {
namespace {

using namespace chart_layout;

std::string number(double value) {
    char text[64];
    const int size = std::snprintf(text, sizeof text, "%.3f", value);
    return size > 0 ? std::string(text, static_cast<std::size_t>(size)) : std::string("0");
}

// An axis's end, which may be far from a pixel's size.
std::string exact(double value) {
    char text[64];
    const int size = std::snprintf(text, sizeof text, "%.17g", value);
    return size > 0 ? std::string(text, static_cast<std::size_t>(size)) : std::string("0");
}

std::string colour(layout::Rgb rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text;
}

std::string_view formName(CoilRegime regime) {
    return regime == CoilRegime::RationalForm ? "rational" : "logarithmic";
}

std::string_view kindName(bool legend) { return legend ? "legend" : "data"; }

std::string_view anchorName(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::Start: return "start";
        case TextAnchor::Middle: return "middle";
        case TextAnchor::End: return "end";
    }
    return "start";
}

// Texts come from the program's number writing and its fixed titles; a tab or line break in
// one would still not break the line structure.
std::string field(std::string_view text) {
    std::string clean(text);
    for (char& c : clean) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return clean;
}

void addAxis(std::string& out, std::string_view name, const ChartAxis& axis) {
    out += "axis\t";
    out += name;
    out += axis.scale == AxisScale::Logarithmic ? "\tlogarithmic\t" : "\tlinear\t";
    out += exact(axis.low) + '\t' + exact(axis.high) + '\n';
}

}  // namespace

std::string sceneText(const std::optional<SearchChart>& chart, const ChartScene& scene,
                      layout::Language language) {
    std::string out = "size\t" + number(scene.width) + '\t' + number(scene.height) + '\n';
    out += "style\t" + number(kFontPixels) + '\t' + number(kLineWidth) + '\t' +
           number(kMarkerRadius) + '\t' + number(kDash[0]) + '\t' + number(kDash[1]) + '\t' +
           colour(kBackgroundColour) + '\t' + colour(kRationalColour) + '\t' +
           colour(kLogarithmicColour) + '\t' + colour(kAxisColour) + '\n';
    out += "plot\t" + number(scene.plot.left) + '\t' + number(scene.plot.top) + '\t' +
           number(scene.plot.width) + '\t' + number(scene.plot.height) + '\n';
    if (chart) {
        addAxis(out, "turn", chart->turnAxis);
        addAxis(out, "inductance", chart->inductanceAxis);
        out += "description\t" + field(chartDescription(*chart, language)) + '\n';
    }
    for (const SceneLine& line : scene.lines) {
        out += "line\t" + number(line.x1) + '\t' + number(line.y1) + '\t' + number(line.x2) + '\t' +
               number(line.y2) + '\t' + colour(line.colour) + '\n';
    }
    for (const SceneCurve& curve : scene.curves) {
        out += "curve\t";
        out += formName(curve.regime);
        out += '\t';
        out += kindName(curve.legend);
        out += '\t';
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            if (i > 0) out += ' ';
            out += number(curve.points[i].x) + ',' + number(curve.points[i].y);
        }
        out += '\n';
    }
    for (const SceneMarker& marker : scene.markers) {
        out += "marker\t";
        out += formName(marker.regime);
        out += '\t';
        out += kindName(marker.legend);
        out += '\t' + number(marker.x) + '\t' + number(marker.y) + '\n';
    }
    for (const SceneText& text : scene.texts) {
        out += "text\t" + number(text.x) + '\t' + number(text.y) + '\t';
        out += anchorName(text.anchor);
        out += text.upright ? "\tupright\t" : "\tlevel\t";
        out += field(text.text) + '\n';
    }
    return out;
}

}  // namespace aircoil::web
