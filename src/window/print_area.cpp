#include "window/print_area.h"

#include <QPainter>
#include <algorithm>

namespace aircoil {

PrintArea::PrintArea(const QFont& font) : font_(font), metrics_(font) {}

void PrintArea::clear() {
    printed_.clear();
    position_ = QPoint(0, 0);
}

void PrintArea::printLine(const PrintLine& line) {
    if (line.column) {
        // Column n starts n - 1 column widths from the left edge.
        const int column = std::max(*line.column, 1);
        position_.setX(std::max(position_.x(), (column - 1) * columnWidth()));
    }
    for (const std::string& piece : line.pieces) {
        const QString text = QString::fromStdString(piece);
        printed_.push_back({position_, text});
        position_.rx() += metrics_.horizontalAdvance(text);
    }
    position_ = QPoint(0, position_.y() + lineHeight());
}

void PrintArea::paint(QPainter& painter) const {
    painter.setFont(font_);
    const int ascent = metrics_.ascent();
    for (const PrintedText& item : printed_) {
        painter.drawText(item.topLeft + QPoint(0, ascent), item.text);
    }
}

}  // namespace aircoil
