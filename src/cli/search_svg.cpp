#include "cli/search_svg.h"

#include <fmt/format.h>

#include <string>

#include "chart/chart_layout.h"
#include "chart/chart_scene.h"
#include "commands/search_command.h"
#include "text/hex_text.h"
#include "text/utf8.h"

namespace aircoil::cli {
namespace {

using namespace chart_layout;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool allowedInXml(char32_t c) {
    if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
    return c != 0xFFFE && c != 0xFFFF;
}

std::string colour(layout::Rgb rgb) { return hexColour(rgb); }

std::string number(double value) { return fmt::format("{:.2f}", value); }

std::string_view formName(CoilRegime regime) {
    return regime == CoilRegime::RationalForm ? "rational" : "logarithmic";
}

void writeLines(std::string& svg, const ChartScene& scene) {
    svg += "<g stroke-width=\"1\" shape-rendering=\"crispEdges\">\n";
    for (const SceneLine& line : scene.lines) {
        svg += fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" stroke=\"{}\"/>\n",
                           number(line.x1), number(line.y1), number(line.x2), number(line.y2),
                           colour(line.colour));
    }
    svg += "</g>\n";
}

void writeCurves(std::string& svg, const ChartScene& scene) {
    svg += fmt::format("<g fill=\"none\" stroke-width=\"{}\" stroke-linejoin=\"round\">\n",
                       scene.style.lineWidth);
    for (const SceneCurve& curve : scene.curves) {
        const FormStyle& style = scene.style.of(curve.regime);
        svg += fmt::format("<polyline class=\"{}{}\" stroke=\"{}\"", formName(curve.regime),
                           curve.legend ? " legend" : "", colour(style.colour));
        if (style.dash) {
            svg += fmt::format(" stroke-dasharray=\"{} {}\"", style.dash->drawn, style.dash->gap);
        }
        svg += " points=\"";
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            if (i > 0) svg += ' ';
            svg += number(curve.points[i].x) + ',' + number(curve.points[i].y);
        }
        svg += "\"/>\n";
    }
    svg += "</g>\n";
}

void writeMarkers(std::string& svg, const ChartScene& scene) {
    const double r = scene.style.markerRadius;
    svg += "<g stroke=\"none\">\n";
    for (const SceneMarker& marker : scene.markers) {
        const FormStyle& style = scene.style.of(marker.regime);
        const std::string_view legend = marker.legend ? " legend" : "";
        switch (style.marker) {
            case MarkerShape::Circle:
                svg += fmt::format(
                    "<circle class=\"{}{}\" cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>\n",
                    formName(marker.regime), legend, number(marker.x), number(marker.y), r,
                    colour(style.colour));
                break;
            case MarkerShape::Square:
                svg += fmt::format(
                    "<rect class=\"{}{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" "
                    "fill=\"{}\"/>\n",
                    formName(marker.regime), legend, number(marker.x - r), number(marker.y - r),
                    2 * r, 2 * r, colour(style.colour));
                break;
        }
    }
    svg += "</g>\n";
}

void writeTexts(std::string& svg, const ChartScene& scene) {
    svg += fmt::format("<g fill=\"{}\">\n", colour(scene.style.text));
    for (const SceneText& text : scene.texts) {
        const std::string_view anchor = text.anchor == TextAnchor::Start    ? "start"
                                        : text.anchor == TextAnchor::Middle ? "middle"
                                                                            : "end";
        if (text.upright) {
            svg +=
                fmt::format("<text transform=\"translate({} {}) rotate(-90)\" text-anchor=\"{}\">",
                            number(text.x), number(text.y), anchor);
        } else {
            svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"{}\">", number(text.x),
                               number(text.y), anchor);
        }
        svg += xmlText(text.text) + "</text>\n";
    }
    svg += "</g>\n";
}

void writePoints(std::string& svg, const SearchChart& chart) {
    svg += "<metadata>\n<aircoil:points>\n";
    for (const ChartPoint& point : chart.points) {
        svg += fmt::format("<aircoil:point turns=\"{}\" microhenries=\"{}\" form=\"{}\"/>\n",
                           point.turnValue, point.microhenries, formName(point.regime));
    }
    svg += "</aircoil:points>\n</metadata>\n";
}

}  // namespace

std::string xmlText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const std::optional<DecodedChar> decoded = decodeUtf8(text);
        if (!decoded || !allowedInXml(decoded->codePoint)) {
            escaped += kReplacement;
            text.remove_prefix(decoded ? decoded->length : 1);
            continue;
        }
        switch (decoded->codePoint) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&apos;"; break;
            default: escaped += text.substr(0, decoded->length);
        }
        text.remove_prefix(decoded->length);
    }
    return escaped;
}

std::string searchSvg(const std::optional<SearchChart>& chart, const ChartScene& scene,
                      std::string_view title, layout::Language language) {
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:aircoil=\"urn:x-aircoil:search-chart\" "
        "version=\"1.1\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" role=\"img\" "
        "aria-labelledby=\"title description\" font-family=\"IPAPGothic, sans-serif\" "
        "font-size=\"{2}\">\n",
        scene.width, scene.height, scene.style.fontPixels);
    svg += "<title id=\"title\">" + xmlText(title) + "</title>\n";
    if (chart) {
        svg +=
            "<desc id=\"description\">" + xmlText(chartDescription(*chart, language)) + "</desc>\n";
        writePoints(svg, *chart);
    }
    svg += fmt::format("<rect width=\"{}\" height=\"{}\" fill=\"{}\"/>\n", scene.width,
                       scene.height, colour(scene.style.background));
    writeLines(svg, scene);
    writeCurves(svg, scene);
    writeMarkers(svg, scene);
    writeTexts(svg, scene);
    svg += "</svg>";
    return svg;
}

std::string searchSvg(const std::optional<SearchChart>& chart, std::string_view title,
                      layout::Language language) {
    return searchSvg(chart, chartScene(chart, kWidth, kHeight, language), title, language);
}

int runSearchSvg(const CoilTexts& coil, std::string_view steps, Output& output) {
    SearchRun run = SearchCommand(coil, steps);
    ChartRows rows = pullChartRows(run, kSvgRowLimit);
    if (rows.beyondLimit) {
        output.problem(output.text(Message::SvgTooManySteps, {std::to_string(kSvgRowLimit)}));
        return kExitUsage;
    }
    const std::string title =
        fmt::format("aircoil search --coil-diameter {} --wire-diameter {} --turns {} --steps {}",
                    coil.coilDiameter, coil.wireDiameter, coil.turns, steps);
    const std::optional<SearchChart> chart = makeSearchChart(std::move(rows.points));
    if (!output.line(searchSvg(chart, title, output.language())) || !output.flush())
        return output.failure();
    if (run.status() == SearchStatus::StoppedOnBadStep) {
        output.warning();
        return kExitRefused;
    }
    return kExitOk;
}

}  // namespace aircoil::cli
