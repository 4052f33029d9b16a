#include "chart/scene_json.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "text/hex_text.h"
#include "text/json_writer.h"

namespace aircoil {
namespace {

using namespace chart_layout;

// A position in logical pixels, to a thousandth of a pixel (far finer than any screen): the
// page's core, built with its own C library's log10 and pow, may place a point a bit or two
// away from where the desktop's places it, which its thousandths all but never show.
double pixels(double value) {
    const double thousandths = value * 1000.0;
    return std::fabs(thousandths) < 1e15 ? std::round(thousandths) / 1000.0 : value;
}

std::string colour(layout::Rgb rgb) { return hexColour(rgb); }

std::string_view formName(CoilRegime regime) {
    return regime == CoilRegime::RationalForm ? "rational" : "logarithmic";
}

std::string_view markerName(MarkerShape shape) {
    return shape == MarkerShape::Circle ? "circle" : "square";
}

std::string_view anchorName(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::Start: return "start";
        case TextAnchor::Middle: return "middle";
        case TextAnchor::End: return "end";
    }
    return "start";
}

void writeForm(JsonWriter& json, const FormStyle& form) {
    json.beginObject().member("colour", colour(form.colour)).key("dash").beginArray();
    if (form.dash) json.value(form.dash->drawn).value(form.dash->gap);
    json.endArray().member("marker", markerName(form.marker)).endObject();
}

void writeStyle(JsonWriter& json, const ChartStyle& style) {
    json.key("style")
        .beginObject()
        .member("fontPixels", style.fontPixels)
        .member("lineWidth", style.lineWidth)
        .member("markerRadius", style.markerRadius)
        .member("background", colour(style.background))
        .member("text", colour(style.text))
        .key("forms")
        .beginObject();
    json.key(formName(CoilRegime::RationalForm));
    writeForm(json, style.rational);
    json.key(formName(CoilRegime::LogarithmicForm));
    writeForm(json, style.logarithmic);
    json.endObject().endObject();
}

void writeAxis(JsonWriter& json, std::string_view name, const ChartAxis& axis) {
    json.key(name)
        .beginObject()
        .member("scale", axis.scale == AxisScale::Logarithmic ? "logarithmic" : "linear")
        .member("low", axis.low)
        .member("high", axis.high)
        .endObject();
}

void writeChart(JsonWriter& json, const SearchChart& chart, layout::Language language) {
    json.key("axes").beginObject();
    writeAxis(json, "turn", chart.turnAxis);
    writeAxis(json, "inductance", chart.inductanceAxis);
    json.endObject().member("description", chartDescription(chart, language));
}

void writeShapes(JsonWriter& json, const ChartScene& scene) {
    json.key("lines").beginArray();
    for (const SceneLine& line : scene.lines) {
        json.beginObject()
            .member("x1", pixels(line.x1))
            .member("y1", pixels(line.y1))
            .member("x2", pixels(line.x2))
            .member("y2", pixels(line.y2))
            .member("colour", colour(line.colour))
            .endObject();
    }
    json.endArray().key("curves").beginArray();
    for (const SceneCurve& curve : scene.curves) {
        json.beginObject()
            .member("form", formName(curve.regime))
            .member("legend", curve.legend)
            .key("points")
            .beginArray();
        for (const PlotPosition& p : curve.points) {
            json.beginObject().member("x", pixels(p.x)).member("y", pixels(p.y)).endObject();
        }
        json.endArray().endObject();
    }
    json.endArray().key("markers").beginArray();
    for (const SceneMarker& marker : scene.markers) {
        json.beginObject()
            .member("form", formName(marker.regime))
            .member("legend", marker.legend)
            .member("x", pixels(marker.x))
            .member("y", pixels(marker.y))
            .endObject();
    }
    json.endArray().key("texts").beginArray();
    for (const SceneText& text : scene.texts) {
        json.beginObject()
            .member("x", pixels(text.x))
            .member("y", pixels(text.y))
            .member("anchor", anchorName(text.anchor))
            .member("upright", text.upright)
            .member("text", text.text)
            .endObject();
    }
    json.endArray();
}

}  // namespace

std::string sceneJson(const std::optional<SearchChart>& chart, const ChartScene& scene,
                      layout::Language language) {
    JsonWriter json;
    json.beginObject().member("width", pixels(scene.width)).member("height", pixels(scene.height));
    writeStyle(json, scene.style);
    json.key("plot")
        .beginObject()
        .member("left", pixels(scene.plot.left))
        .member("top", pixels(scene.plot.top))
        .member("width", pixels(scene.plot.width))
        .member("height", pixels(scene.plot.height))
        .endObject();
    if (chart) writeChart(json, *chart, language);
    writeShapes(json, scene);
    json.endObject();
    return json.text();
}

}  // namespace aircoil
