#include "window/line_pixels.h"

#include <algorithm>
#include <cstdlib>

namespace aircoil {

std::vector<QPoint> linePixels(QPoint from, QPoint to) {
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    std::vector<QPoint> pixels;
    pixels.reserve(static_cast<std::size_t>(std::max(dx, -dy)) + 1);
    int error = dx + dy;
    QPoint p = from;
    for (;;) {
        pixels.push_back(p);
        if (p == to) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += stepY;
        }
    }
    return pixels;
}

}  // namespace aircoil
