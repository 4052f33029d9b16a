#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPoint>
#include <QString>
#include <vector>

#include "commands/print_line.h"

class QPainter;

namespace aircoil {

// The window's background as a surface for lines of text, with a print position that starts
// at the top left corner. Lines go one under the other without wrapping or scrolling; what
// passes the right edge is cut off, what falls below the bottom is not seen. The printed text
// is kept, so it survives repaints of the window.
class PrintArea {
public:
    explicit PrintArea(const QFont& font);

    // Erases everything printed and moves the print position back to the top left corner.
    void clear();
    // Prints one line at the print position and moves it to the start of the next line.
    void printLine(const PrintLine& line);
    // Draws what has been printed; the painter's coordinates are the client area's.
    void paint(QPainter& painter) const;

    QPoint position() const { return position_; }
    int lineHeight() const { return metrics_.height(); }
    int columnWidth() const { return metrics_.averageCharWidth(); }

private:
    struct PrintedText {
        QPoint topLeft;
        QString text;
    };

    QFont font_;
    QFontMetrics metrics_;
    QPoint position_;
    std::vector<PrintedText> printed_;
};

}  // namespace aircoil
