#pragma once

// Helpers for window tests: a shown Form1, pixel probes on its rendering, and a watcher that
// answers warning boxes as a person would while recording what they said.

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "layout/layout.h"
#include "window/form1.h"

namespace aircoil::testing_support {

// Twips of the layout table to logical pixels.
constexpr int px(int twips) { return layout::toPixels(twips); }
inline QPoint at(int xTwips, int yTwips) { return {px(xTwips), px(yTwips)}; }
inline QRect logicalRect(const layout::TwipRect& r) {
    return {px(r.left), px(r.top), px(r.width), px(r.height)};
}
inline QRgb rgbOf(layout::Rgb colour) { return qRgb(colour.red, colour.green, colour.blue); }

// A control of the layout table by name; the tests fail on a missing one through the null.
inline const layout::ControlEntry* tableEntry(std::string_view name) {
    for (const auto& entry : layout::kFocusOrder) {
        if (entry.name == name) return &entry;
    }
    for (const auto& entry : layout::kLabels) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// Line1 ... Line22 of the layout table, by number, and their first and second points.
inline const layout::LineEntry& tableLine(int number) {
    return layout::kLines.at(static_cast<std::size_t>(number - 1));
}
inline QPoint firstEnd(int line) { return at(tableLine(line).x1, tableLine(line).y1); }
inline QPoint secondEnd(int line) { return at(tableLine(line).x2, tableLine(line).y2); }

// Every control of the table: the focusable ones in focus order, then the labels.
inline std::vector<layout::ControlEntry> tableControls() {
    std::vector<layout::ControlEntry> all(layout::kFocusOrder.begin(), layout::kFocusOrder.end());
    all.insert(all.end(), layout::kLabels.begin(), layout::kLabels.end());
    return all;
}

// Every pixel of a straight or 45-degree line from `from` to `to`, ends included. None for a
// steeper line, whose inner pixels depend on the rasteriser: probes check its ends and rows.
inline std::vector<QPoint> evenLinePixels(QPoint from, QPoint to) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy)) return {};
    const int steps = std::max(std::abs(dx), std::abs(dy));
    std::vector<QPoint> pixels;
    for (int k = 0; k <= steps; ++k) {
        pixels.emplace_back(from.x() + (steps ? dx * k / steps : 0),
                            from.y() + (steps ? dy * k / steps : 0));
    }
    return pixels;
}

// The device pixels that make up one logical pixel of a grabbed image.
template <typename Visit>
bool anyDevicePixel(const QImage& image, QPoint logical, Visit visit) {
    const int ratio = static_cast<int>(image.devicePixelRatio());
    for (int dy = 0; dy < ratio; ++dy) {
        for (int dx = 0; dx < ratio; ++dx) {
            if (visit(image.pixel(logical.x() * ratio + dx, logical.y() * ratio + dy))) return true;
        }
    }
    return false;
}

// Every device pixel of the logical pixel is black.
inline bool isBlack(const QImage& image, QPoint logical) {
    return !anyDevicePixel(image, logical, [](QRgb p) { return p != qRgb(0, 0, 0); });
}

inline bool anyBlack(const QImage& image, QPoint logical) {
    return anyDevicePixel(image, logical, [](QRgb p) { return p == qRgb(0, 0, 0); });
}

inline QRgb colourAt(const QImage& image, QPoint logical) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixel(static_cast<int>(logical.x() * ratio),
                       static_cast<int>(logical.y() * ratio));
}

// Share of the device pixels inside `logicalRect` (cut to the image) that satisfy `test`.
template <typename Test>
double shareWhere(const QImage& image, QRect logicalRect, Test test) {
    const qreal ratio = image.devicePixelRatio();
    const QRect device =
        QRect(static_cast<int>(logicalRect.x() * ratio), static_cast<int>(logicalRect.y() * ratio),
              static_cast<int>(logicalRect.width() * ratio),
              static_cast<int>(logicalRect.height() * ratio))
            .intersected(image.rect());
    if (device.isEmpty()) return 0.0;
    int hits = 0;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x)
            hits += test(image.pixel(x, y)) ? 1 : 0;
    }
    return static_cast<double>(hits) / (device.width() * device.height());
}

// Share of the pixels of `logicalRect` that have exactly `colour`.
inline double shareOf(const QImage& image, QRect logicalRect, QRgb colour) {
    return shareWhere(image, logicalRect, [colour](QRgb p) { return p == colour; });
}

// Share of the pixels of `logicalRect` dark enough to be text (antialiased glyph edges are grey).
inline double shareOfInk(const QImage& image, QRect logicalRect) {
    return shareWhere(image, logicalRect, [](QRgb p) { return qGray(p) < 96; });
}

// Logical pixels of `logicalRect` whose device pixels are not all alike, in a grab at `ratio`
// device pixels per logical one: text drawn at that scale has many; text drawn at 1× and
// scaled up has none.
inline int finerPixels(const QImage& image, QRect logicalRect, int ratio) {
    int finer = 0;
    for (int y = logicalRect.top(); y <= logicalRect.bottom(); ++y) {
        for (int x = logicalRect.left(); x <= logicalRect.right(); ++x) {
            const QRgb first = image.pixel(x * ratio, y * ratio);
            finer += anyDevicePixel(image, QPoint(x, y), [first](QRgb p) { return p != first; });
        }
    }
    return finer;
}

// A UTF-8 text of the table as Qt's.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct SeenWarning {
    QString text;
    QString title;
    QMessageBox::Icon icon;
    int buttons;
    bool modal;
};

// Accepts every modal message box that appears, the way a person clicks OK, and records it.
class WarningWatcher {
public:
    WarningWatcher() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    const std::vector<SeenWarning>& seen() const { return seen_; }

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        seen_.push_back({box->text(), box->windowTitle(), box->icon(),
                         static_cast<int>(box->buttons().size()), box->isModal()});
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (ok) {
            ok->click();
        } else {
            box->reject();
        }
    }
    QTimer timer_;
    std::vector<SeenWarning> seen_;
};

// A shown Form1 with its controls by name.
class ShownForm {
public:
    ShownForm() : form_(std::make_unique<Form1>()) {
        form_->show();
        (void)QTest::qWaitForWindowExposed(form_.get());
    }
    Form1& form() { return *form_; }
    QLineEdit* box(const char* name) { return form_->findChild<QLineEdit*>(name); }
    QPushButton* button(const char* name) { return form_->findChild<QPushButton*>(name); }
    QImage shot() { return form_->grab().toImage(); }

    void type(const char* boxName, const QString& text) {
        QLineEdit* target = box(boxName);
        target->setFocus();
        target->selectAll();
        QTest::keyClicks(target, text);
    }
    void click(const char* buttonName) { QTest::mouseClick(button(buttonName), Qt::LeftButton); }

    // サーチ with these texts in the coil's boxes and the step count's.
    void search(const char* coilDiameter, const char* wire, const char* turns, const char* steps) {
        type("Text1", coilDiameter);
        type("Text2", wire);
        type("Text4", turns);
        type("Text8", steps);
        click("Command4");
    }

    // Right-clicks the print area's background, as a person does, and returns the menu shown.
    QMenu* openPrintAreaMenu() {
        const QPoint background = at(600, 600);  // left part of the window: no control there
        QContextMenuEvent event(QContextMenuEvent::Mouse, background,
                                form_->mapToGlobal(background));
        QApplication::sendEvent(form_.get(), &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

private:
    std::unique_ptr<Form1> form_;
};

}  // namespace aircoil::testing_support
