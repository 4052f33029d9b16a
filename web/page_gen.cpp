// Writes the web page's index.html from its template and the window's layout table
// (src/layout), so that the page is built from the very table the desktop window uses.
//   page_gen <template.html> <index.html>
// The template's markers <!--CAPTION-->, <!--SCHEME-->, <!--FORM1--> and <!--WARNING--> are
// replaced by the window caption, the colours and fonts, the window's markup and the warning.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "layout/coil_drawing.h"
#include "layout/layout.h"

namespace {

using namespace aircoil::layout;

// Families tried in order: the table's own, then Japanese Gothics of Windows, macOS, Android
// and Linux. Nothing is downloaded.
// Every family missing on a machine costs a look-up before the first frame, so the list is short.
constexpr std::string_view kFallbackFamilies =
    R"("MS PGothic", Meiryo, "Yu Gothic", "Hiragino Kaku Gothic ProN", "Noto Sans CJK JP", )"
    R"(IPAPGothic, sans-serif)";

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

std::string hex(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
    return text;
}

std::string number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string box(TwipRect r) {
    return "left:" + std::to_string(toPixels(r.left)) + "px;top:" + std::to_string(toPixels(r.top)) +
           "px;width:" + std::to_string(toPixels(r.width)) + "px;height:" +
           std::to_string(toPixels(r.height)) + "px";
}

std::string look(const ControlEntry& entry) {
    std::string style = box(entry.rect);
    if (entry.font.points > 0) style += ";font-size:" + number(entry.font.points) + "pt";
    if (entry.font.bold) style += ";font-weight:bold";
    if (entry.fill != Fill::None) style += ";background:" + hex(fillRgb(entry.fill));
    return style;
}

std::string accessible(const ControlEntry& entry) {
    std::string attributes;
    if (!entry.accessibleName.empty()) attributes += " aria-label=\"" + escaped(entry.accessibleName) + '"';
    if (!entry.accessibleDescription.empty()) {
        attributes += " aria-description=\"" + escaped(entry.accessibleDescription) + '"';
    }
    return attributes;
}

std::string control(const ControlEntry& entry, bool first) {
    const std::string id = " id=\"" + escaped(entry.name) + '"';
    const std::string style = " style=\"" + look(entry) + '"';
    switch (entry.kind) {
        case ControlKind::Label:
            return "<div" + id + " class=\"label\"" + style + '>' + escaped(entry.caption) + "</div>\n";
        case ControlKind::TextBox:
            return "<input" + id + " class=\"box\" type=\"text\" autocomplete=\"off\" spellcheck=\"false\"" +
                   " autocapitalize=\"off\"" + accessible(entry) + (first ? " autofocus" : "") + style + ">\n";
        case ControlKind::Button:
            return "<button" + id + " class=\"button\" type=\"button\"" + accessible(entry) + style + '>' +
                   escaped(entry.caption) + "</button>\n";
    }
    return {};
}

struct PixelBounds {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    void add(int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
};

// The 22 lines on a canvas just large enough for them; their ends in pixels of that canvas.
std::string linesCanvas() {
    PixelBounds bounds;
    for (const LineEntry& line : kLines) {
        bounds.add(toPixels(line.x1), toPixels(line.y1));
        bounds.add(toPixels(line.x2), toPixels(line.y2));
    }
    std::string ends;
    for (const LineEntry& line : kLines) {
        if (!ends.empty()) ends += ';';
        ends += std::to_string(toPixels(line.x1) - bounds.left) + ' ' +
                std::to_string(toPixels(line.y1) - bounds.top) + ' ' +
                std::to_string(toPixels(line.x2) - bounds.left) + ' ' +
                std::to_string(toPixels(line.y2) - bounds.top);
    }
    const int width = bounds.right - bounds.left + 1;
    const int height = bounds.bottom - bounds.top + 1;
    return "<canvas id=\"Lines\" aria-hidden=\"true\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" data-lines=\"" + ends + "\" style=\"left:" +
           std::to_string(bounds.left) + "px;top:" + std::to_string(bounds.top) +
           "px;width:" + std::to_string(width) + "px;height:" + std::to_string(height) + "px\"></canvas>\n";
}

std::string pictureCanvas() {
    std::string shapes;
    for (const PictureShape& shape : kCoilDrawing) {
        if (!shapes.empty()) shapes += ';';
        shapes += shape.kind == PictureShape::Kind::Ellipse ? 'E' : 'S';
        for (const int v : {shape.x1, shape.y1, shape.x2, shape.y2}) shapes += ' ' + std::to_string(v);
    }
    return "<canvas id=\"Image1\" role=\"img\" aria-label=\"コイルの図\" width=\"" +
           std::to_string(kPictureWidth) + "\" height=\"" + std::to_string(kPictureHeight) +
           "\" data-shapes=\"" + shapes + "\" style=\"" + box(kImage1) + "\"></canvas>\n";
}

// The scheme's colours and the font families as custom properties of the page.
std::string scheme() {
    const std::string families = '"' + std::string(kFontFamily) + "\", " + std::string(kFallbackFamilies);
    return "--family:" + escaped(families) + ";--window:" + hex(kWindowColour) + ";--text:" +
           hex(kTextColour) + ";--button-face:" + hex(kButtonFaceColour) + ";--highlight:" +
           hex(kHighlightColour);
}

std::string form1() {
    const std::string style = box(kClientArea) + ";font-size:" + number(kDefaultFontPoints) + "pt";
    std::string out = "<div id=\"Form1\" class=\"form\" aria-label=\"" + escaped(kWindowCaption) +
                      "\" style=\"" + style + "\">\n";
    out += "<div id=\"PrintArea\" class=\"print-area\" aria-live=\"polite\"></div>\n";
    out += pictureCanvas();
    out += linesCanvas();
    for (const ControlEntry& entry : kLabels) out += control(entry, false);
    bool first = true;
    for (const ControlEntry& entry : kFocusOrder) {
        out += control(entry, first);
        first = false;
    }
    return out + "</div>\n";
}

std::string warning() {
    return "<dialog id=\"Warning\" role=\"alertdialog\" data-repeats=\"" + std::to_string(kWarningRepeats) +
           "\" aria-labelledby=\"WarningTitle\" aria-describedby=\"WarningText\">\n"
           "<div class=\"caption\" id=\"WarningTitle\">" + escaped(kApplicationTitle) + "</div>\n"
           "<div class=\"message\"><span class=\"icon\" aria-hidden=\"true\">!</span>"
           "<span id=\"WarningText\">" + escaped(kWarningText) + "</span></div>\n"
           "<div class=\"buttons\"><button id=\"WarningOk\" type=\"button\" autofocus>OK</button></div>\n"
           "</dialog>\n";
}

bool replace(std::string& text, std::string_view marker, const std::string& with) {
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) return false;
    text.replace(at, marker.size(), with);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: page_gen <template.html> <index.html>\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string page = buffer.str();
    if (!in || !replace(page, "<!--CAPTION-->", escaped(kWindowCaption)) ||
        !replace(page, "<!--SCHEME-->", scheme()) ||
        !replace(page, "<!--FORM1-->", form1()) || !replace(page, "<!--WARNING-->", warning())) {
        std::cerr << argv[1] << ": cannot be read or lacks a marker\n";
        return 1;
    }
    std::ofstream out(argv[2]);
    out << page;
    return out ? 0 : 1;
}
