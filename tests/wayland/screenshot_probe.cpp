// Finds Form1 in a screenshot of a whole Wayland output and probes it as the window tests
// probe a grab: the lines, the light blue input boxes, the grey instruction strips, the
// picture. The compositor places the window and the toolkit draws its frame, so the client
// area is found by its lines first.
// Usage: screenshot_probe <screenshot.png> <scale>
// Exit status: 0 all probes hold, 1 a probe failed, 2 the window is not in the screenshot.
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "layout/layout.h"
#include "window_probe.h"

namespace {

using namespace aircoil;
using namespace aircoil::testing_support;

const QRgb kWhite = rgbOf(layout::kWindowColour);
const QRgb kGrey = rgbOf(layout::kButtonFaceColour);
const QRgb kLightBlue = rgbOf(layout::kLightBlueColour);
const QSize kClient = logicalRect(layout::kClientArea).size();  // logical pixels

const layout::ControlEntry* control(std::string_view name) { return tableEntry(name); }

// Boxes, buttons and labels lie above the lines.
bool covered(QPoint p) {
    for (const auto& e : layout::kFocusOrder)
        if (logicalRect(e.rect).contains(p)) return true;
    for (const auto& e : layout::kLabels)
        if (logicalRect(e.rect).contains(p)) return true;
    return false;
}

// The pixels of the lines that show: every pixel of a straight or 45-degree line, the two
// ends of a steeper one, less those under a control.
std::vector<QPoint> visibleLinePixels() {
    std::vector<QPoint> pixels;
    for (const layout::LineEntry& line : layout::kLines) {
        const QPoint from = at(line.x1, line.y1);
        const QPoint to = at(line.x2, line.y2);
        const std::vector<QPoint> even = evenLinePixels(from, to);
        if (even.empty()) {
            pixels.push_back(from);
            pixels.push_back(to);
        } else {
            pixels.insert(pixels.end(), even.begin(), even.end());
        }
    }
    std::erase_if(pixels, covered);
    return pixels;
}

// The client area, at `scale` device pixels per logical pixel, cut from the screenshot at
// `origin` (device pixels); nothing if it does not fit.
std::optional<QImage> clientAt(const QImage& screen, QPoint origin, int scale) {
    const QRect area(origin, kClient * scale);
    if (!screen.rect().contains(area)) return std::nullopt;
    QImage client = screen.copy(area);
    client.setDevicePixelRatio(scale);
    return client;
}

// Every device pixel of logical pixel `p` of a client area at `origin` is black.
bool blackAt(const QImage& screen, QPoint origin, QPoint p, int scale) {
    for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
            const QPoint d = origin + p * scale + QPoint(dx, dy);
            if (!screen.valid(d) || screen.pixel(d) != qRgb(0, 0, 0)) return false;
        }
    }
    return true;
}

// Every origin at which all visible line pixels are black. Line7's top end anchors the
// search: each black pixel of the screenshot with a non-black pixel above it is a candidate
// for it (so that a black screen offers none).
std::vector<QPoint> originsOfTheLines(const QImage& screen, int scale) {
    const std::vector<QPoint> lines = visibleLinePixels();
    const QPoint anchor = firstEnd(7) * scale;
    std::vector<QPoint> origins;
    for (int y = 1; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) != qRgb(0, 0, 0) || screen.pixel(x, y - 1) == qRgb(0, 0, 0))
                continue;
            const QPoint origin = QPoint(x, y) - anchor;
            const bool all = std::all_of(lines.begin(), lines.end(), [&](QPoint p) {
                return blackAt(screen, origin, p, scale);
            });
            if (all) origins.push_back(origin);
        }
    }
    return origins;
}

int failures = 0;

void expect(bool condition, const std::string& what) {
    std::printf("%s %s\n", condition ? "ok  " : "FAIL", what.c_str());
    if (!condition) ++failures;
}

void probeBoxes(const QImage& client) {
    struct Box {
        const char* name;
        QRgb fill;
    };
    const Box boxes[] = {{"Text1", kLightBlue}, {"Text2", kLightBlue}, {"Text4", kLightBlue},
                         {"Text3", kWhite},     {"Text5", kWhite},     {"Text8", kWhite}};
    for (const Box& box : boxes) {
        const QRect inside = logicalRect(control(box.name)->rect).adjusted(3, 3, -3, -3);
        expect(shareOf(client, inside, box.fill) > 0.9,
               std::string(box.name) + (box.fill == kLightBlue ? " is light blue" : " is white"));
    }
    for (const char* name : {"Label9", "Label10"}) {
        const QRect strip = logicalRect(control(name)->rect);
        expect(shareOf(client, strip, kGrey) > 0.5, std::string(name) + " is a grey strip");
        expect(shareOfInk(client, strip) > 0.03, std::string(name) + " shows its caption");
    }
    const layout::TwipRect label9 = control("Label9")->rect;
    expect(colourAt(client, at(label9.left + label9.width, label9.top + 120)) == kWhite,
           "the window is white right of Label9");
}

// Column and row of the picture Image1, as the window tests probe it.
void probePicture(const QImage& client) {
    const auto pic = [](int column, int row) {
        return at(layout::kImage1.left, layout::kImage1.top) + QPoint(column, row);
    };
    const auto rowHasBlack = [&](int row, int fromColumn, int toColumn) {
        for (int c = fromColumn; c <= toColumn; ++c) {
            if (anyBlack(client, pic(c, row))) return true;
        }
        return false;
    };
    bool emptyTop = true;
    for (int row = 6; row <= 9; ++row) emptyTop = emptyTop && !rowHasBlack(row, 1, 79);
    expect(emptyTop, "picture rows 6-9 are empty");
    expect(rowHasBlack(10, 8, 80) && rowHasBlack(17, 8, 80),
           "picture: tops of the turns on rows 10-17");
    expect(rowHasBlack(79, 8, 80) && rowHasBlack(86, 8, 80),
           "picture: bottoms of the turns on rows 79-86");
    expect(rowHasBlack(48, 8, 8) && rowHasBlack(48, 80, 80), "picture: body from column 8 to 80");
    bool lead = true;
    // Its edges are where the wire-thickness arrows Line3 and Line4 point.
    const int leftEdge = (secondEnd(3) - pic(0, 0)).x();
    const int rightEdge = (firstEnd(4) - pic(0, 0)).x();
    for (int row = 88; row <= 98; ++row) {
        lead =
            lead && anyBlack(client, pic(leftEdge, row)) && anyBlack(client, pic(rightEdge, row));
    }
    expect(lead, "picture: the right lead runs down columns 72 and 80");
    expect(rowHasBlack(99, 72, 80) && rowHasBlack(105, 72, 80),
           "picture: the right lead's oval end");
    expect(rowHasBlack(99, 1, 30) && rowHasBlack(105, 1, 30), "picture: the left lead's oval end");
}

void probeLineEnds(const QImage& client) {
    expect(colourAt(client, secondEnd(1) - QPoint(1, 0)) == kWhite, "Line1 stops at its left end");
    expect(colourAt(client, firstEnd(7) - QPoint(0, 1)) == kWhite, "Line7 stops at its top");
    expect(colourAt(client, firstEnd(8) + QPoint(0, 1)) == kWhite, "Line8 stops at its bottom");
    expect(colourAt(client, secondEnd(13) + QPoint(1, 0)) == kWhite, "the gap for the letter a");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <screenshot.png> <scale>\n", argv[0]);
        return 2;
    }
    const QImage screen =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const int scale = std::stoi(argv[2]);
    if (screen.isNull() || scale < 1) {
        std::fprintf(stderr, "cannot read %s at scale %s\n", argv[1], argv[2]);
        return 2;
    }
    const std::vector<QPoint> origins = originsOfTheLines(screen, scale);
    if (origins.empty()) {
        std::printf("the window's lines are not in the %dx%d screenshot\n", screen.width(),
                    screen.height());
        return 2;
    }
    expect(origins.size() == 1,
           "the 22 lines are found at one place only (" + std::to_string(origins.size()) + ")");
    const QPoint origin = origins.front();
    std::printf("client area at %d,%d, %dx%d device pixels\n", origin.x(), origin.y(),
                kClient.width() * scale, kClient.height() * scale);
    const std::optional<QImage> client = clientAt(screen, origin, scale);
    if (!client) {
        std::printf("the client area is cut off by the edge of the screenshot\n");
        return 1;
    }
    std::printf("     all %zu visible pixels of the 22 lines are black there\n",
                visibleLinePixels().size());
    probeLineEnds(*client);
    probeBoxes(*client);
    probePicture(*client);
    return failures == 0 ? 0 : 1;
}
