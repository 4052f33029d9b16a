// Writes the web page's index.html from its template and the window's layout table
// (src/layout), and its style sheet, so that the page is built from the very table the
// desktop window uses.
//   page_gen <template.html> <sheet.css> <index.html> <aircoil.css>
// The template's markers <!--CAPTION-->, <!--DESCRIPTION-->, <!--FORM1-->, <!--WARNING-->,
// <!--ENDED--> and <!--CORE-FAILED--> are replaced by the window caption, the page's
// description (in Japanese, as every word of the markup), the window's markup (the lines and
// the coil picture included, as SVG, so that the window is whole before any script runs), the
// warning and the page's two other boxes. The markup carries no style attribute (the page's
// content security policy admits style sheets only): positions, fonts, colours and the parts
// of the window on narrow screens go to the style sheet, which is the page's own rules (their
// media queries (--narrow) and (--beside) filled in from the table) followed by the placing
// rules.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "layout/coil_drawing.h"
#include "layout/languages.h"
#include "layout/layout.h"
#include "layout/page.h"
#include "text/hex_text.h"

namespace {

using namespace aircoil::layout;

// Families tried in order: the table's own, then Japanese Gothics of Windows, macOS, Android
// and Linux. Nothing is downloaded.
// Every family missing on a machine costs a look-up before the first frame, so the list is short.
constexpr std::string_view kFallbackFamilies =
    R"("MS PGothic", Meiryo, "Yu Gothic", "Hiragino Kaku Gothic ProN", "Noto Sans CJK JP", )"
    R"(IPAPGothic, sans-serif)";

constexpr std::array kBands{Band::Title, Band::Drawing, Band::Instruction, Band::Calculate,
                            Band::Note,  Band::Steps,   Band::End};

std::string_view bandName(Band band) {
    switch (band) {
        case Band::Title: return "Title";
        case Band::Drawing: return "Drawing";
        case Band::Instruction: return "Instruction";
        case Band::Calculate: return "Calculate";
        case Band::Note: return "Note";
        case Band::Steps: return "Steps";
        case Band::End: return "End";
    }
    return "";
}

std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string hex(Rgb c) { return aircoil::hexColour(c); }

std::string number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string px(int pixels) { return std::to_string(pixels) + "px"; }

// A rectangle in logical pixels.
struct PixelRect {
    int left, top, width, height;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

PixelRect pixels(TwipRect r) {
    return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}

PixelRect united(PixelRect a, PixelRect b) {
    const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
    return {left, top, std::max(a.right(), b.right()) - left,
            std::max(a.bottom(), b.bottom()) - top};
}

std::string placed(PixelRect r) {
    return "left:" + px(r.left) + ";top:" + px(r.top) + ";width:" + px(r.width) +
           ";height:" + px(r.height);
}

// ---- the style sheet ----

std::string fontOf(FontEntry font) {
    std::string style;
    if (font.points > 0) style += ";font-size:" + number(font.points) + "pt";
    if (font.bold) style += ";font-weight:bold";
    return style;
}

std::string rule(std::string_view selector, const std::string& declarations) {
    return std::string(selector) + '{' + declarations + "}\n";
}

std::string controlRule(const ControlEntry& entry) {
    std::string style = placed(pixels(entry.rect)) + fontOf(entry.font);
    if (entry.fill != Fill::None) style += ";background:" + hex(fillRgb(entry.fill));
    return rule('#' + std::string(entry.name), style);
}

// The 22 lines on a canvas just large enough for them.
PixelRect linesBounds() {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    for (const LineEntry& line : kLines) {
        for (const auto [x, y] : {std::array{line.x1, line.y1}, std::array{line.x2, line.y2}}) {
            left = std::min(left, toPixels(x));
            top = std::min(top, toPixels(y));
            right = std::max(right, toPixels(x));
            bottom = std::max(bottom, toPixels(y));
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

template <typename Visit>
void eachControl(Visit visit) {
    for (const ControlEntry& entry : kLabels) visit(entry);
    for (const ControlEntry& entry : kFocusOrder) visit(entry);
}

// Everything a band holds, in logical pixels of the window.
PixelRect bandBounds(Band band) {
    PixelRect bounds{1 << 30, 1 << 30, 0, 0};
    bool any = false;
    const auto add = [&](PixelRect r) {
        bounds = any ? united(bounds, r) : r;
        any = true;
    };
    eachControl([&](const ControlEntry& entry) {
        if (entry.band == band) add(pixels(entry.rect));
    });
    if (band == Band::Drawing) {
        add(pixels(kImage1));
        add(linesBounds());
    }
    return bounds;
}

// The rows of bands on a narrow screen, top to bottom: a band that shares the row of the band
// before it joins that row.
std::vector<std::vector<Band>> narrowRows() {
    std::vector<std::vector<Band>> rows;
    for (const Band band : kBands) {
        if (sharesRow(band) && !rows.empty())
            rows.back().push_back(band);
        else
            rows.push_back({band});
    }
    return rows;
}

PixelRect rowBounds(const std::vector<Band>& row) {
    PixelRect bounds = bandBounds(row.front());
    for (const Band band : row) bounds = united(bounds, bandBounds(band));
    return bounds;
}

std::string scheme() {
    const std::string families =
        '"' + std::string(kFontFamily) + "\", " + std::string(kFallbackFamilies);
    return "--family:" + families + ";--window:" + hex(kWindowColour) +
           ";--text:" + hex(kTextColour) + ";--button-face:" + hex(kButtonFaceColour) +
           ";--highlight:" + hex(kHighlightColour) +
           ";--disabled-text:" + hex(kDisabledTextColour) +
           ";--plot-width:" + px(page::kPlotWidth) +
           ";--plot-beside-width:" + px(page::kPlotBesideWidth) +
           ";--plot-gap:" + px(page::kPlotGap);
}

// Pixel ratios of common screens. From each up to the next, --device-pixel is one device
// pixel at the lower ratio: a line of that width covers at least one row or column of device
// pixels and, at the ratios listed, exactly one.
constexpr std::array kPixelRatios{1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.625, 2.75, 3.0, 3.5, 4.0};

// The drawing: the 22 lines one device pixel wide, the picture's strokes one logical pixel
// wide (at least one device pixel), black on the picture's white, with no antialiasing (no
// grey), and as wide again where a narrow screen scales the drawing down.
std::string drawingRules() {
    std::string out = rule(":root", "--device-pixel:1px");
    for (const double ratio : kPixelRatios) {
        std::array<char, 32> pixel{};
        const auto end = std::to_chars(pixel.data(), pixel.data() + pixel.size(), 1 / ratio).ptr;
        out += "@media (min-resolution: " + number(ratio) + "dppx) {" +
               rule(":root", "--device-pixel:" + std::string(pixel.data(), end) + "px") + "}\n";
    }
    const std::string stroke = "fill:none;stroke:" + hex(kTextColour) +
                               ";stroke-linecap:square;shape-rendering:crispEdges;stroke-width:";
    out += rule("#Lines path", stroke + "calc(var(--device-pixel) / var(--scale, 1))");
    out += rule("#Image1", "background:" + hex(kWindowColour));
    out += rule("#Image1 path", stroke + "calc(1px / var(--scale, 1))");
    return out;
}

// An English caption too long for its box at the control's font has a size of its own
// (languages.h), in force while the page is in English (<html lang="en">, language.js). The
// desktop draws a point size at whole pixels (8 pt as 11 px at 96 dpi), and so does the page,
// so that no caption is drawn below 11 px. A title caption keeps its row's scale on a narrow
// screen.
//
// A caption condensed to a width of its own is drawn in a box as much wider as the letters are
// narrower, scaled back across to its own box: the browser draws a font's own widths only.
std::string englishRules(bool narrow) {
    std::string out;
    eachControl([&](const ControlEntry& entry) {
        const ControlTexts texts = controlTexts(entry, Language::English);
        const FontEntry english = texts.font;
        if (english.points == entry.font.points || (narrow && entry.band != Band::Title)) return;
        const std::string size = px(static_cast<int>(std::lround(english.points * 96 / 72)));
        std::string style = "font-size:" + (narrow ? "calc(" + size + " * var(--scale, 1))" : size);
        if (texts.width != 100) {
            const std::string scale = number(texts.width / 100.0);
            style += ";width:calc(" + px(pixels(entry.rect).width) + " / " + scale +
                     ");transform:scaleX(" + scale + ");transform-origin:0 0";
        }
        out += rule("html:lang(en) #" + std::string(entry.name), style);
    });
    return out;
}

// On a narrow screen the rows are stacked in table order and each band scaled as a whole by its
// row's factor (aircoil.css); a band that shares a row keeps its distance from the one before.
// The title flows instead, its captions scaled by the factor, so that it can wrap.
std::string narrowRules() {
    std::string out = "@media " + page::narrowQuery() + " {\n";
    int order = 0;
    for (const std::vector<Band>& row : narrowRows()) {
        out += rule("#Row" + std::string(bandName(row.front())),
                    "order:" + std::to_string(order++) +
                        ";--row-width:" + std::to_string(rowBounds(row).width));
        int previousRight = 0;
        for (const Band band : row) {
            const PixelRect b = bandBounds(band);
            std::string style = "--band-left:" + std::to_string(b.left) +
                                ";--band-top:" + std::to_string(b.top) +
                                ";--band-width:" + std::to_string(b.width) +
                                ";--band-height:" + std::to_string(b.height);
            if (band != row.front())
                style += ";--band-gap:" + std::to_string(b.left - previousRight);
            out += rule("#Band" + std::string(bandName(band)), style);
            previousRight = b.right();
        }
    }
    for (const ControlEntry& entry : kLabels) {
        if (entry.band != Band::Title) continue;
        const double points = entry.font.points > 0 ? entry.font.points : kDefaultFontPoints;
        out += rule('#' + std::string(entry.name),
                    "font-size:calc(" + number(points) + "pt * var(--scale, 1));min-height:calc(" +
                        std::to_string(toPixels(entry.rect.height)) + "px * var(--scale, 1))");
    }
    return out + englishRules(true) + "}\n";
}

std::string layoutSheet() {
    std::string out = "/* Written by page_gen from the window's layout table: do not edit. */\n";
    out += rule(":root", scheme());
    out += drawingRules();
    out += rule("#Form1",
                placed(pixels(kClientArea)) + ";font-size:" + number(kDefaultFontPoints) + "pt");
    out += rule("#Image1", placed(pixels(kImage1)));
    out += rule("#Lines", placed(linesBounds()));
    eachControl([&](const ControlEntry& entry) { out += controlRule(entry); });
    return out + englishRules(false) + narrowRules();
}

// ---- the markup ----

std::string accessible(const ControlEntry& entry) {
    std::string attributes;
    if (!entry.accessibleName.empty())
        attributes += " aria-label=\"" + escaped(entry.accessibleName) + '"';
    if (!entry.accessibleDescription.empty()) {
        attributes += " aria-description=\"" + escaped(entry.accessibleDescription) + '"';
    }
    return attributes;
}

// The title line is the page's level-one heading.
std::string control(const ControlEntry& entry, bool first) {
    const std::string id = " id=\"" + escaped(entry.name) + '"';
    switch (entry.kind) {
        case ControlKind::Label: {
            const std::string tag = entry.band == Band::Title ? "h1" : "div";
            return '<' + tag + id + " class=\"label\">" + escaped(entry.caption) + "</" + tag +
                   ">\n";
        }
        case ControlKind::TextBox:
            return "<input" + id +
                   " class=\"box\" type=\"text\" autocomplete=\"off\" spellcheck=\"false\"" +
                   " autocapitalize=\"off\"" + accessible(entry) + (first ? " autofocus" : "") +
                   ">\n";
        case ControlKind::Button:
            return "<button" + id + " class=\"button\" type=\"button\"" + accessible(entry) + '>' +
                   escaped(entry.caption) + "</button>\n";
    }
    return {};
}

// A number of pixels and a half: the centre of a pixel, where a one-pixel stroke through it
// covers that pixel and no other.
std::string centre(int pixel) { return std::to_string(pixel) + ".5"; }

// The 22 lines in pixels of their own box, first point to second inclusive (square ends).
std::string linesSvg() {
    const PixelRect bounds = linesBounds();
    std::string path;
    for (const LineEntry& line : kLines) {
        path += 'M' + centre(toPixels(line.x1) - bounds.left) + ' ' +
                centre(toPixels(line.y1) - bounds.top) + 'L' +
                centre(toPixels(line.x2) - bounds.left) + ' ' +
                centre(toPixels(line.y2) - bounds.top);
    }
    const std::string box = std::to_string(bounds.width) + ' ' + std::to_string(bounds.height);
    return "<svg id=\"Lines\" aria-hidden=\"true\" viewBox=\"0 0 " + box + "\"><path d=\"" + path +
           "\"/></svg>\n";
}

// An ellipse as two half arcs through its leftmost and rightmost points.
std::string ellipsePath(const PictureShape& shape) {
    const double rx = (shape.x2 - shape.x1) / 2.0, ry = (shape.y2 - shape.y1) / 2.0;
    const std::string radii = number(rx) + ' ' + number(ry);
    const std::string cy = number(shape.y1 + ry + 0.5);
    return 'M' + centre(shape.x1) + ' ' + cy + 'A' + radii + " 0 0 0 " + centre(shape.x2) + ' ' +
           cy + 'A' + radii + " 0 0 0 " + centre(shape.x1) + ' ' + cy;
}

// The coil picture in its own pixels: every shape through the centres of the pixels it names.
std::string pictureSvg() {
    std::string path;
    for (const PictureShape& shape : kCoilDrawing) {
        if (shape.kind == PictureShape::Kind::Ellipse)
            path += ellipsePath(shape);
        else
            path += 'M' + centre(shape.x1) + ' ' + centre(shape.y1) + 'L' + centre(shape.x2) + ' ' +
                    centre(shape.y2);
    }
    return "<svg id=\"Image1\" role=\"img\" aria-label=\"" + escaped(kImage1AccessibleName) +
           "\" viewBox=\"0 0 " + std::to_string(kPictureWidth) + ' ' +
           std::to_string(kPictureHeight) + "\"><path d=\"" + path + "\"/></svg>\n";
}

// The first control of `row` in focus order, or -1 for a row without boxes and buttons.
int firstFocus(const std::vector<Band>& row) {
    for (std::size_t i = 0; i < kFocusOrder.size(); ++i) {
        if (std::find(row.begin(), row.end(), kFocusOrder[i].band) != row.end())
            return static_cast<int>(i);
    }
    return -1;
}

// The rows in markup order: a row with boxes or buttons where its first one comes in focus
// order (so that Tab keeps the table's order), any other right after the row above it.
std::vector<std::vector<Band>> markupOrder() {
    std::vector<std::pair<double, std::vector<Band>>> keyed;
    double previous = -1;
    for (const std::vector<Band>& row : narrowRows()) {
        const int first = firstFocus(row);
        previous = first >= 0 ? first : previous + 0.5;
        keyed.emplace_back(previous, row);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::vector<Band>> order;
    order.reserve(keyed.size());
    for (const auto& entry : keyed) order.push_back(entry.second);
    return order;
}

// A band: stacking follows the markup (picture, lines, labels, then boxes and buttons), and on
// a wide screen neither the band nor its row is a box at all (aircoil.css), so the window is
// as before.
std::string bandMarkup(Band band, bool& first) {
    std::string out = "<div id=\"Band" + std::string(bandName(band)) +
                      "\" class=\"band\"><div class=\"band-inner\">\n";
    if (band == Band::Drawing) out += pictureSvg() + linesSvg();
    for (const ControlEntry& entry : kLabels) {
        if (entry.band == band) out += control(entry, false);
    }
    for (const ControlEntry& entry : kFocusOrder) {
        if (entry.band != band) continue;
        out += control(entry, first);
        first = false;
    }
    return out + "</div></div>\n";
}

std::string rowMarkup(const std::vector<Band>& row, bool& first) {
    std::string out =
        "<div id=\"Row" + std::string(bandName(row.front())) + "\" class=\"band-row\">\n";
    for (const Band band : row) out += bandMarkup(band, first);
    return out + "</div>\n";
}

std::string form1() {
    std::string out = "<div id=\"Form1\" class=\"form\" role=\"group\" aria-label=\"" +
                      escaped(kWindowCaption) + "\">\n";
    out += "<div id=\"PrintArea\" class=\"print-area\" aria-live=\"polite\"></div>\n";
    bool first = true;
    for (const std::vector<Band>& row : markupOrder()) out += rowMarkup(row, first);
    return out + "</div>\n";
}

std::string warning() {
    return "<dialog id=\"Warning\" role=\"alertdialog\" aria-labelledby=\"WarningTitle\" "
           "aria-describedby=\"WarningText\">\n"
           "<div class=\"caption\" id=\"WarningTitle\">" +
           escaped(kApplicationTitle) +
           "</div>\n"
           "<div class=\"message\"><span class=\"icon\" aria-hidden=\"true\">!</span>"
           "<span id=\"WarningText\">" +
           escaped(kWarningText) +
           "</span></div>\n"
           "<div class=\"buttons\"><button id=\"WarningOk\" type=\"button\" autofocus>" +
           escaped(page::kWarningOkCaption) +
           "</button></div>\n"
           "</dialog>\n";
}

std::string ended() {
    return "<p id=\"EndedText\">" + escaped(page::kEndedText) +
           "</p>\n<button id=\"Restart\" type=\"button\">" + escaped(page::kRestartCaption) +
           "</button>\n";
}

std::string coreFailed() {
    return "<p id=\"CoreFailedText\">" + escaped(page::kCoreFailedText) + "</p>\n";
}

bool replace(std::string& text, std::string_view marker, const std::string& with) {
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) return false;
    text.replace(at, marker.size(), with);
    return true;
}

// The page's own rules with their media queries filled in; false if one is left unknown.
bool ownRules(std::string& sheet) {
    while (replace(sheet, "(--narrow)", page::narrowQuery())) {}
    while (replace(sheet, "(--beside)", page::besideQuery())) {}
    return sheet.find("@media (--") == std::string::npos;
}

bool write(const char* path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out);
}

std::string readFile(const char* path, bool& ok) {
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    ok = ok && static_cast<bool>(in);
    return buffer.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: page_gen <template.html> <sheet.css> <index.html> <aircoil.css>\n";
        return 2;
    }
    bool ok = true;
    std::string page = readFile(argv[1], ok);
    if (!ok || !replace(page, "<!--CAPTION-->", escaped(kWindowCaption)) ||
        !replace(page, "<!--DESCRIPTION-->", escaped(kPageDescription.japanese)) ||
        !replace(page, "<!--FORM1-->", form1()) || !replace(page, "<!--WARNING-->", warning()) ||
        !replace(page, "<!--ENDED-->", ended()) ||
        !replace(page, "<!--CORE-FAILED-->", coreFailed())) {
        std::cerr << argv[1] << ": cannot be read or lacks a marker\n";
        return 1;
    }
    std::string sheet = readFile(argv[2], ok);
    if (!ok || !ownRules(sheet)) {
        std::cerr << argv[2] << ": cannot be read or has an unknown media query @media (--...)\n";
        return 1;
    }
    return write(argv[3], page) && write(argv[4], sheet + layoutSheet()) ? 0 : 1;
}
