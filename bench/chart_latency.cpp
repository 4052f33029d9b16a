// Time from a click on グラフ to the plot window painted, against a bare window of the same size
// shown the same way, in alternating rounds. Each round makes a new main window (so the plot
// window is made anew, as at a first click), prints a search of 8 steps, then triggers the menu
// item and runs the event loop until the new window's first paint event has been handled.
//   chart_latency [rounds]     prints medians in milliseconds
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "chart/chart_layout.h"
#include "layout/layout.h"
#include "window/form1.h"

namespace {

// Notes the first paint event of any widget that is a window of its own other than the main one.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* mainWindow) : mainWindow_(mainWindow) {}
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->isWindow() &&
            widget != mainWindow_) {
            painted = true;
        }
        return false;
    }

private:
    QWidget* mainWindow_;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One round: a fresh main window with 8 rows printed; `open` shows the window to be timed.
template <typename Open>
double timeRound(Open open) {
    aircoil::Form1 form;
    form.show();
    QApplication::processEvents();
    form.findChild<QLineEdit*>("Text1")->setText("20");
    form.findChild<QLineEdit*>("Text2")->setText("1");
    form.findChild<QLineEdit*>("Text4")->setText("5");
    form.findChild<QLineEdit*>("Text8")->setText("8");
    form.findChild<QPushButton*>("Command4")->click();
    QApplication::processEvents();
    FirstPaint watcher(&form);
    QApplication::instance()->installEventFilter(&watcher);
    QElapsedTimer timer;
    timer.start();
    open(form);
    while (!watcher.painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();  // the paint event handled, the frame flushed
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    QApplication::instance()->removeEventFilter(&watcher);
    return ms;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    aircoil::setUpApplication();
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 40;
    const std::string_view caption = aircoil::layout::kChartCaption;
    const QString chartCaption =
        QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    std::vector<double> chart, bare;
    for (int i = 0; i < rounds; ++i) {
        chart.push_back(timeRound([&chartCaption](aircoil::Form1& form) {
            for (QAction* action : form.actions()) {
                if (action->text() == chartCaption) action->trigger();
            }
        }));
        bare.push_back(timeRound([](aircoil::Form1& form) {
            auto* window = new QWidget(&form, Qt::Window);
            window->resize(static_cast<int>(aircoil::chart_layout::kWidth),
                           static_cast<int>(aircoil::chart_layout::kHeight));
            window->show();
        }));
    }
    std::printf(
        "グラフ window: median %.2f ms; bare window: median %.2f ms; ratio %.2f (%d rounds, %s)\n",
        median(chart), median(bare), median(chart) / median(bare), rounds,
        QApplication::platformName().toUtf8().constData());
    return 0;
}
