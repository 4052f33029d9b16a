#pragma once

#include <QPoint>
#include <vector>

namespace aircoil {

// The pixels of a one-pixel line from `from` to `to`, both ends included (Bresenham), in order.
std::vector<QPoint> linePixels(QPoint from, QPoint to);

}  // namespace aircoil
