// Baseline for the startup benchmark: a bare Qt 6 window of aircoil's size showing one line of
// Japanese text in the same font family, quitting once its first frame is painted.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "first_frame.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(972, 485);
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    font.setPointSizeF(15.75);
    QLabel line(QStringLiteral("＜密巻空芯コイルのインダクタンスの計算＞"), &window);
    line.setFont(font);
    line.move(304, 48);
    QuitAfterFirstFrame quit(&window);
    window.show();
    return QApplication::exec();
}
