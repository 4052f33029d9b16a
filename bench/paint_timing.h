#pragma once

// Timing a window's answer to one action until the answer is painted, for the latency
// benchmarks: what a person waits for after a click or a key.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

// The value below which `percent` per cent of `values` lie (the upper one of a middle pair).
inline double percentile(std::vector<double> values, int percent) {
    std::sort(values.begin(), values.end());
    return values[values.size() * static_cast<std::size_t>(percent) / 100];
}

// Notes a paint event of any widget of one window.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(const QWidget* window) : window_(window) {}
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == window_) {
            painted = true;
        }
        return false;
    }

private:
    const QWidget* window_;
};

// Milliseconds from `act` until the event loop has laid `window` out and painted it, and gone
// round once more so that the frame is flushed. An action that leaves `window` unpainted for
// `limitMs` gives a negative time instead of waiting for ever.
template <typename Action>
double timeUntilPainted(const QWidget& window, Action act, double limitMs = 5000) {
    PaintWatcher watcher(&window);
    QApplication::instance()->installEventFilter(&watcher);
    QElapsedTimer timer;
    timer.start();
    act();
    while (!watcher.painted) {
        QApplication::processEvents();
        if (static_cast<double>(timer.nsecsElapsed()) / 1e6 > limitMs) break;
    }
    QApplication::processEvents();  // the paint handled, the frame flushed
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    QApplication::instance()->removeEventFilter(&watcher);
    return watcher.painted ? ms : -1;
}

}  // namespace bench
