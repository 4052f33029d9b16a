#pragma once

// The coil picture of Image1 as plain shapes, free of any toolkit: the desktop renders them
// with QPainter, the web page rasterises them itself. All coordinates are logical pixel columns
// and rows of the picture; a shape runs through the centres of the pixels it names, so a
// one-pixel stroke covers exactly the pixels from x1 to x2 and y1 to y2 at any pixel ratio.
//  - rows 0-9 and column 0 are blank;
//  - six turns from column 8 to column 80, tops on rows 10-17, bottoms on rows 79-86
//    (outer and inner edge of the wire); the first turn's left outline crosses rows 16 and 80
//    near column 11, where the diameter's extension lines end;
//  - two leads straight down, the right one with its edges on columns 72 and 80 through
//    row 96, each ending in an oval cut end on rows 99-105.
// Pure black strokes one logical pixel wide on white, no fill, no grey.

#include <array>

#include "layout/layout.h"

namespace aircoil::layout {

// The picture's size in logical pixels, from Image1's rectangle: 82 x 106.
inline constexpr int kPictureWidth = toPixels(kImage1.width);
inline constexpr int kPictureHeight = toPixels(kImage1.height);

struct PictureShape {
    enum class Kind {
        Ellipse,  // the ellipse inscribed in the box of columns x1..x2 and rows y1..y2
        Segment,  // a straight stroke from pixel (x1, y1) to pixel (x2, y2), square ends
    };
    Kind kind;
    int x1, y1, x2, y2;
};

namespace coil {
constexpr int kTurns = 6;
constexpr int kBodyLeft = 8;
constexpr int kTurnWidth = 12;  // kTurns turns span columns 8 to 80
constexpr int kOuterTop = 10;   // outer edge of the wire
constexpr int kOuterBottom = 86;
constexpr int kInnerTop = 17;  // inner edge of the wire
constexpr int kInnerBottom = 79;
constexpr int kInnerInset = 2;  // the inner edge sits inside the outer one
constexpr int kLeftLeadLeft = 10;
constexpr int kRightLeadLeft = 72;
constexpr int kLeadWidth = 8;
constexpr int kLeftLeadTop = 83;  // where the leads leave the coil body
constexpr int kRightLeadTop = 60;
constexpr int kOvalTop = 99;
constexpr int kOvalBottom = 105;
constexpr int kLeadBottom = (kOvalTop + kOvalBottom) / 2;  // the leads end in the oval's middle
constexpr int kShapes = 2 * kTurns + 2 * 3;

// Turns first (outer and inner edge of each), then each lead: two edges and the oval end.
constexpr std::array<PictureShape, kShapes> makeShapes() {
    using Kind = PictureShape::Kind;
    std::array<PictureShape, kShapes> shapes{};
    std::size_t n = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        const int left = kBodyLeft + turn * kTurnWidth;
        const int right = left + kTurnWidth;
        shapes[n++] = {Kind::Ellipse, left, kOuterTop, right, kOuterBottom};
        shapes[n++] = {Kind::Ellipse, left + kInnerInset, kInnerTop, right - kInnerInset,
                       kInnerBottom};
    }
    for (const auto [left, top] :
         {std::array{kLeftLeadLeft, kLeftLeadTop}, std::array{kRightLeadLeft, kRightLeadTop}}) {
        const int right = left + kLeadWidth;
        shapes[n++] = {Kind::Segment, left, top, left, kLeadBottom};
        shapes[n++] = {Kind::Segment, right, top, right, kLeadBottom};
        shapes[n++] = {Kind::Ellipse, left, kOvalTop, right, kOvalBottom};
    }
    return shapes;
}
}  // namespace coil

inline constexpr std::array<PictureShape, coil::kShapes> kCoilDrawing = coil::makeShapes();

}  // namespace aircoil::layout
