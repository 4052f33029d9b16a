#pragma once

#include <QImage>

namespace aircoil {

// The coil picture of Image1 (layout/coil_drawing.h): an 82 x 106 (logical pixels) line
// drawing of a helical coil, pure black on pure white, drawn afresh at `devicePixelRatio` so it
// stays crisp when scaled.
QImage coilPicture(qreal devicePixelRatio);

}  // namespace aircoil
