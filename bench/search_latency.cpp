// Time from a click on サーチ to the rows painted, with the window offscreen, for one step
// count given on the command line. Prints the median of many clicks in milliseconds.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/application.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    aircoil::setUpApplication();
    const QString steps = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("10");
    const int clicks = argc > 2 ? std::atoi(argv[2]) : 200;
    aircoil::Form1 window;
    window.show();
    QApplication::processEvents();
    window.findChild<QLineEdit*>("Text1")->setText("20");
    window.findChild<QLineEdit*>("Text2")->setText("1");
    window.findChild<QLineEdit*>("Text4")->setText("5");
    window.findChild<QLineEdit*>("Text8")->setText(steps);
    auto* search = window.findChild<QPushButton*>("Command4");
    std::vector<double> ms;
    for (int i = 0; i < clicks; ++i) {
        QElapsedTimer timer;
        timer.start();
        search->click();
        window.repaint();  // paints now, rows included
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("steps %s: median %.3f ms, p90 %.3f ms over %d clicks\n",
                steps.toLocal8Bit().constData(), ms[ms.size() / 2], ms[ms.size() * 9 / 10], clicks);
    return 0;
}
