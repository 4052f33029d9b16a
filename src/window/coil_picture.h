#pragma once

#include <QImage>

namespace aircoil {

// The coil picture of Image1: an 82 x 106 (logical pixels) line drawing of a helical coil,
// pure black on pure white, drawn afresh at `devicePixelRatio` so it stays crisp when scaled.
//  - rows 0-9 and column 0 are blank;
//  - six turns from column 8 to column 80, tops on rows 10-17, bottoms on rows 79-86
//    (outer and inner edge of the wire); the first turn's left outline crosses rows 16 and 80
//    near column 11, where the diameter's extension lines end;
//  - two leads straight down, the right one with its edges on columns 72 and 80 through
//    row 96, each ending in an oval cut end on rows 99-105.
QImage coilPicture(qreal devicePixelRatio);

inline constexpr int kCoilPictureWidth = 82;
inline constexpr int kCoilPictureHeight = 106;

}  // namespace aircoil
