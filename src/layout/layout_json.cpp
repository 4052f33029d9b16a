// Writes the window's layout table (layout.h, coil_drawing.h) as one JSON file, for the front
// ends and scripts that are not C++: the page, the shell scripts, the input-method test.
//   layout_json [--module] [out]      (standard output without a file)
// The build writes <build>/layout.json, and with --module the same table as the page's ES
// module, layout.js (`export const layout = {...};`). Strings are UTF-8 (Japanese as is), escaped
// as JSON requires. Rectangles are {"left", "top", "width", "height"}, line ends {"x1", "y1", "x2",
// "y2"}; "twips" holds the table's own numbers, "pixels" the same through toPixels()
// (twips / twipsPerPixel, rounded down), the logical pixels the window draws in.
//   twipsPerPixel          15
//   windowCaption, applicationTitle, fontFamily, defaultFontPoints
//   clientArea             {"twips": rect, "pixels": rect}
//   colours                {"window", "text", "buttonFace", "lightBlue", "base", "highlight",
//                           "disabledText"}: "#rrggbb"
//   warning                {"text", "repeats"}
//   copyCaption            the print area's menu item
//   page                   the web page's own texts and arrangement (layout/page.h):
//                          {"copyLinkCaption", "clipboardRefusedText", "warningOkCaption",
//                           "endedText", "restartCaption", "coreFailedText", "plotWidth",
//                           "plotBesideWidth", "plotGap", "narrowQuery", "besideQuery"}
//                          (the queries are CSS media queries)
//   controls               the nine focusable controls in focus order, then the labels:
//     {"name", "kind": "textBox" | "button" | "label", "role": camelCase role or null,
//      "focusIndex": 0-based place in the focus order or null (labels), "caption",
//      "twips": rect, "pixels": rect, "font": {"points": number or null (the default font),
//      "bold"}, "fill": "lightBlue" | "window" | "buttonFace" | "base" | "none",
//      "fillColour": "#rrggbb" or null (buttons draw themselves),
//      "accessibleName", "accessibleDescription" (empty for labels: read by their captions),
//      "band": the part it belongs to on a narrow screen, "title" | "drawing" | "instruction" |
//      "calculate" | "note" | "steps" | "end", "sharesRow": whether that part stays on the row
//      of the part before it where both fit}
//   lines                  Line1 ... Line22: {"name", "twips": ends, "pixels": ends}
//   image1                 {"name", "accessibleName", "twips": rect, "pixels": rect,
//                           "shapes": [{"kind": "ellipse" | "segment", "x1", "y1", "x2", "y2"}]}
//                          (shapes in the picture's own pixel columns and rows)
// The words in both languages (languages.h). The keys above hold the Japanese, the window as
// it has always been; these hold both, by language code, "ja" and "en":
//   languages              ["ja", "en"]
//   defaultLanguage        "ja", whatever the system's or the browser's language
//   leastEnglishPoints     the smallest size an English caption is given to make it fit
//   controls[].texts       {"ja": captionTexts, "en": captionTexts}, where captionTexts is
//                          {"caption", "font": {"points", "bold"} as above, "accessibleName",
//                          "accessibleDescription"}; an English caption too long for its box
//                          at the control's font has a smaller "points" of its own, and a
//                          caption may hold "\n" where it takes two lines
//   image1.texts           {"ja": {"accessibleName"}, "en": {...}}
//   texts                  {"ja": words, "en": words}, where words is
//     {"windowTitle", "warning": {"text", "title", "ok"},
//      "menu": {"copy", "chart", "copyLink", "language"} (the print area's menu; "chart" is
//      also the plot window's title, "language" the item that switches to the other language),
//      "chart": {"turnAxis", "inductanceAxis", "rationalLegend", "logarithmicLegend"},
//      "product": {"name", "shortName", "summary"} (menus, software centres, the manifest),
//      "page": {"description", "ended", "restart", "coreFailed", "clipboardRefused"}}

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "layout/coil_drawing.h"
#include "layout/languages.h"
#include "layout/layout.h"
#include "layout/page.h"

namespace {

using namespace aircoil::layout;

// A JSON value as text; built bottom-up by the helpers below.
using Json = std::string;

Json quoted(std::string_view text) {
    Json out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    std::array<char, 8> escape{};
                    std::snprintf(escape.data(), escape.size(), "\\u%04x",
                                  static_cast<unsigned>(c));
                    out += escape.data();
                } else {
                    out += c;  // UTF-8 bytes pass through
                }
        }
    }
    return out + '"';
}

Json number(int value) { return std::to_string(value); }

Json number(double value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return {text.data(), end};
}

Json boolean(bool value) { return value ? "true" : "false"; }

const Json kNull = "null";

// An object's members in the order they are added, one per line at the given depth.
class Object {
public:
    explicit Object(int depth) : depth_(depth) {}
    Object& add(std::string_view key, const Json& value) {
        body_ += (body_.empty() ? "\n" : ",\n") + indent(depth_ + 1) + quoted(key) + ": " + value;
        return *this;
    }
    Json str() const { return body_.empty() ? "{}" : "{" + body_ + "\n" + indent(depth_) + "}"; }

private:
    static std::string indent(int depth) {
        return std::string(static_cast<std::size_t>(depth) * 2, ' ');
    }
    int depth_;
    Json body_;
};

// An array of values, one per line at the given depth.
Json array(const std::string& items, int depth) {
    return "[" + items + "\n" + std::string(static_cast<std::size_t>(depth) * 2, ' ') + "]";
}
void append(std::string& items, const Json& item, int depth) {
    items += (items.empty() ? "\n" : ",\n") +
             std::string(static_cast<std::size_t>(depth) * 2, ' ') + item;
}

// Small records on one line.
Json rect(int left, int top, int width, int height) {
    return "{\"left\": " + number(left) + ", \"top\": " + number(top) +
           ", \"width\": " + number(width) + ", \"height\": " + number(height) + "}";
}
Json ends(int x1, int y1, int x2, int y2) {
    return "{\"x1\": " + number(x1) + ", \"y1\": " + number(y1) + ", \"x2\": " + number(x2) +
           ", \"y2\": " + number(y2) + "}";
}
Json twips(TwipRect r) { return rect(r.left, r.top, r.width, r.height); }
Json pixels(TwipRect r) {
    return rect(toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height));
}

Json hex(Rgb c) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", c.red, c.green, c.blue);
    return quoted(text.data());
}

std::string_view kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::TextBox: return "textBox";
        case ControlKind::Button: return "button";
        case ControlKind::Label: return "label";
    }
    return "";
}

std::optional<std::string_view> roleName(Role role) {
    switch (role) {
        case Role::None: return std::nullopt;
        case Role::CoilDiameter: return "coilDiameter";
        case Role::WireDiameter: return "wireDiameter";
        case Role::Length: return "length";
        case Role::Turns: return "turns";
        case Role::Inductance: return "inductance";
        case Role::Steps: return "steps";
        case Role::Calculate: return "calculate";
        case Role::End: return "end";
        case Role::Search: return "search";
    }
    return std::nullopt;
}

std::string_view fillName(Fill fill) {
    switch (fill) {
        case Fill::LightBlue: return "lightBlue";
        case Fill::Window: return "window";
        case Fill::ButtonFace: return "buttonFace";
        case Fill::Base: return "base";
        case Fill::None: return "none";
    }
    return "";
}

std::string_view bandName(Band band) {
    switch (band) {
        case Band::Title: return "title";
        case Band::Drawing: return "drawing";
        case Band::Instruction: return "instruction";
        case Band::Calculate: return "calculate";
        case Band::Note: return "note";
        case Band::Steps: return "steps";
        case Band::End: return "end";
    }
    return "";
}

Json font(FontEntry entry) {
    const Json points = entry.points > 0 ? number(entry.points) : kNull;
    return "{\"points\": " + points + ", \"bold\": " + boolean(entry.bold) + "}";
}

// A control's words in each language.
Json controlTexts(const ControlEntry& entry, int depth) {
    Object byLanguage(depth);
    for (const Language language : kLanguages) {
        const ControlTexts texts = aircoil::layout::controlTexts(entry, language);
        byLanguage.add(languageCode(language),
                       Object(depth + 1)
                           .add("caption", quoted(texts.caption))
                           .add("font", font(texts.font))
                           .add("accessibleName", quoted(texts.accessibleName))
                           .add("accessibleDescription", quoted(texts.accessibleDescription))
                           .str());
    }
    return byLanguage.str();
}

// One control; a new column of ControlEntry is one more add() here.
Json control(const ControlEntry& entry, std::optional<int> focusIndex, int depth) {
    const std::optional<std::string_view> role = roleName(entry.role);
    return Object(depth)
        .add("name", quoted(entry.name))
        .add("kind", quoted(kindName(entry.kind)))
        .add("role", role ? quoted(*role) : kNull)
        .add("focusIndex", focusIndex ? number(*focusIndex) : kNull)
        .add("caption", quoted(entry.caption))
        .add("twips", twips(entry.rect))
        .add("pixels", pixels(entry.rect))
        .add("font", font(entry.font))
        .add("fill", quoted(fillName(entry.fill)))
        .add("fillColour", entry.fill == Fill::None ? kNull : hex(fillRgb(entry.fill)))
        .add("accessibleName", quoted(entry.accessibleName))
        .add("accessibleDescription", quoted(entry.accessibleDescription))
        .add("band", quoted(bandName(entry.band)))
        .add("sharesRow", boolean(sharesRow(entry.band)))
        .add("texts", controlTexts(entry, depth + 1))
        .str();
}

Json controls(int depth) {
    std::string items;
    int focusIndex = 0;
    for (const ControlEntry& entry : kFocusOrder)
        append(items, control(entry, focusIndex++, depth + 1), depth + 1);
    for (const ControlEntry& entry : kLabels)
        append(items, control(entry, std::nullopt, depth + 1), depth + 1);
    return array(items, depth);
}

Json lines(int depth) {
    std::string items;
    int n = 0;
    for (const LineEntry& line : kLines) {
        append(
            items,
            "{\"name\": " + quoted("Line" + std::to_string(++n)) +
                ", \"twips\": " + ends(line.x1, line.y1, line.x2, line.y2) + ", \"pixels\": " +
                ends(toPixels(line.x1), toPixels(line.y1), toPixels(line.x2), toPixels(line.y2)) +
                "}",
            depth + 1);
    }
    return array(items, depth);
}

Json image1(int depth) {
    std::string shapes;
    for (const PictureShape& shape : kCoilDrawing) {
        const std::string_view kind =
            shape.kind == PictureShape::Kind::Ellipse ? "ellipse" : "segment";
        const Json at = ends(shape.x1, shape.y1, shape.x2, shape.y2);
        append(shapes, "{\"kind\": " + quoted(kind) + ", " + at.substr(1), depth + 2);
    }
    return Object(depth)
        .add("name", quoted("Image1"))
        .add("accessibleName", quoted(kImage1AccessibleName))
        .add("twips", twips(kImage1))
        .add("pixels", pixels(kImage1))
        .add("shapes", array(shapes, depth + 1))
        .add("texts",
             Object(depth + 1)
                 .add("ja",
                      "{\"accessibleName\": " + quoted(kImage1Name.in(Language::Japanese)) + "}")
                 .add("en",
                      "{\"accessibleName\": " + quoted(kImage1Name.in(Language::English)) + "}")
                 .str())
        .str();
}

Json colours(int depth) {
    return Object(depth)
        .add("window", hex(kWindowColour))
        .add("text", hex(kTextColour))
        .add("buttonFace", hex(kButtonFaceColour))
        .add("lightBlue", hex(kLightBlueColour))
        .add("base", hex(kBaseColour))
        .add("highlight", hex(kHighlightColour))
        .add("disabledText", hex(kDisabledTextColour))
        .str();
}

// The window's other words in one language.
Json words(Language language, int depth) {
    const auto text = [language](const Bilingual& words) { return quoted(words.in(language)); };
    return Object(depth)
        .add("windowTitle", text(kWindowTitle))
        .add("warning", Object(depth + 1)
                            .add("text", text(kWarning))
                            .add("title", text(kWarningTitle))
                            .add("ok", text(kWarningOk))
                            .str())
        .add("menu", Object(depth + 1)
                         .add("copy", text(kCopyItem))
                         .add("chart", text(kChartItem))
                         .add("copyLink", text(kCopyLinkItem))
                         .add("language", text(kLanguageItem))
                         .str())
        .add("chart", Object(depth + 1)
                          .add("turnAxis", text(kTurnAxisTitles))
                          .add("inductanceAxis", text(kInductanceAxisTitles))
                          .add("rationalLegend", text(kRationalLegends))
                          .add("logarithmicLegend", text(kLogarithmicLegends))
                          .str())
        .add("product", Object(depth + 1)
                            .add("name", text(kProductName))
                            .add("shortName", text(kShortName))
                            .add("summary", text(kSummary))
                            .str())
        .add("page", Object(depth + 1)
                         .add("description", text(kPageDescription))
                         .add("ended", text(kPageEnded))
                         .add("restart", text(kPageRestart))
                         .add("coreFailed", text(kPageCoreFailed))
                         .add("clipboardRefused", text(kPageClipboardRefused))
                         .str())
        .str();
}

Json languageCodes() {
    std::string codes;
    for (const Language language : kLanguages) {
        codes += (codes.empty() ? "" : ", ") + quoted(languageCode(language));
    }
    return "[" + codes + "]";
}

Json pageSection(int depth) {
    return Object(depth)
        .add("copyLinkCaption", quoted(page::kCopyLinkCaption))
        .add("clipboardRefusedText", quoted(page::kClipboardRefusedText))
        .add("warningOkCaption", quoted(page::kWarningOkCaption))
        .add("endedText", quoted(page::kEndedText))
        .add("restartCaption", quoted(page::kRestartCaption))
        .add("coreFailedText", quoted(page::kCoreFailedText))
        .add("plotWidth", number(page::kPlotWidth))
        .add("plotBesideWidth", number(page::kPlotBesideWidth))
        .add("plotGap", number(page::kPlotGap))
        .add("narrowQuery", quoted(page::narrowQuery()))
        .add("besideQuery", quoted(page::besideQuery()))
        .str();
}

Json table() {
    return Object(0)
               .add("twipsPerPixel", number(kTwipsPerPixel))
               .add("windowCaption", quoted(kWindowCaption))
               .add("applicationTitle", quoted(kApplicationTitle))
               .add("fontFamily", quoted(kFontFamily))
               .add("defaultFontPoints", number(kDefaultFontPoints))
               .add("clientArea", Object(1)
                                      .add("twips", twips(kClientArea))
                                      .add("pixels", pixels(kClientArea))
                                      .str())
               .add("colours", colours(1))
               .add("warning", Object(1)
                                   .add("text", quoted(kWarningText))
                                   .add("repeats", number(kWarningRepeats))
                                   .str())
               .add("copyCaption", quoted(kCopyCaption))
               .add("page", pageSection(1))
               .add("controls", controls(1))
               .add("lines", lines(1))
               .add("image1", image1(1))
               .add("languages", languageCodes())
               .add("defaultLanguage", quoted(languageCode(kDefaultLanguage)))
               .add("leastEnglishPoints", number(kLeastEnglishPoints))
               .add("texts", Object(1)
                                 .add("ja", words(Language::Japanese, 2))
                                 .add("en", words(Language::English, 2))
                                 .str())
               .str() +
           "\n";
}

// The table as JSON, or as an ES module that exports it as `layout`.
Json output(bool module) {
    if (!module) return table();
    Json json = table();
    json.pop_back();  // the final line break
    return "// Written by layout_json from the window's layout table: do not edit.\n"
           "export const layout = " +
           json + ";\n";
}

}  // namespace

int main(int argc, char** argv) {
    const bool module = argc > 1 && std::string_view(argv[1]) == "--module";
    const int files = argc - 1 - (module ? 1 : 0);
    if (files > 1) {
        std::cerr << "usage: layout_json [--module] [out]\n";
        return 2;
    }
    const Json text = output(module);
    if (files == 0) {
        std::cout << text;
        return std::cout ? 0 : 1;
    }
    const char* path = argv[argc - 1];
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "layout_json: cannot write " << path << '\n';
        return 1;
    }
    return 0;
}
