// Baseline for the startup benchmarks: a bare Qt 6 window of aircoil's size and title showing
// the program's title line where the program shows it, in the font the program asks for it
// (its Gothic family list, 15.75 pt, bold). Size, title, position, caption and size of type come
// from the layout table, so the baseline follows the window. With --first-frame it quits once
// its first frame is painted (the offscreen benchmark); without, it stays open like the
// program.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <string_view>

#include "first_frame.h"
#include "layout/layout.h"

namespace {

using namespace aircoil;

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect toPixels(layout::TwipRect r) {
    return {layout::toPixels(r.left), layout::toPixels(r.top), layout::toPixels(r.width),
            layout::toPixels(r.height)};
}

// The window's title line: Label16, the first label of the table.
const layout::ControlEntry& titleLine() {
    return *std::ranges::find(layout::kLabels, std::string_view("Label16"),
                              &layout::ControlEntry::name);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(fromUtf8(layout::kWindowCaption));
    window.resize(toPixels(layout::kClientArea).size());
    const layout::ControlEntry& entry = titleLine();
    QFont font;
    // The families the program asks for, in its order: the table's family (missing on Debian),
    // its Latin name, then the Gothic Debian ships.
    font.setFamilies({fromUtf8(layout::kFontFamily), QStringLiteral("MS PGothic"),
                      QStringLiteral("IPAPGothic")});
    font.setPointSizeF(entry.font.points);
    font.setBold(entry.font.bold);
    QLabel line(fromUtf8(entry.caption), &window);
    line.setFont(font);
    line.setGeometry(toPixels(entry.rect));
    std::optional<QuitAfterFirstFrame> quit;
    if (QApplication::arguments().contains(QStringLiteral("--first-frame"))) quit.emplace(&window);
    window.show();
    return QApplication::exec();
}
