// Baseline for the startup benchmarks: a bare Qt 6 window of aircoil's size showing one line of
// Japanese text in the same font family as the program's window. With --first-frame it quits
// once its first frame is painted (the offscreen benchmark); without, it stays open like the
// program.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <optional>

#include "first_frame.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(972, 485);
    QFont font;
    // The family the program finds installed on Debian. Asking first for the missing
    // "ＭＳ Ｐゴシック", as an earlier version did, made the baseline search the fallbacks
    // (about 20 M instructions) that the program avoids, and so flattered the program.
    font.setFamilies({QStringLiteral("IPAPGothic")});
    font.setPointSizeF(15.75);
    QLabel line(QStringLiteral("＜密巻空芯コイルのインダクタンスの計算＞"), &window);
    line.setFont(font);
    line.move(304, 48);
    std::optional<QuitAfterFirstFrame> quit;
    if (QApplication::arguments().contains(QStringLiteral("--first-frame"))) quit.emplace(&window);
    window.show();
    return QApplication::exec();
}
