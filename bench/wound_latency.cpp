// Time from a key typed into Form1's Text4 or Text1 to the figures of the coil as wound painted
// in its open window, against a baseline of the same kind in alternating keystrokes: two bare
// windows of the same sizes, a text box of Text4's size in one and a read-only lines box of
// the figures' size in the other, whose lines follow the box's text (the figures prepared
// beforehand from the real window, so the baseline paints the same text without working it
// out). The key goes into the box's event queue as the window system would deliver it. Each
// keystroke alternately adds a character and takes it away with Backspace, so every key changes
// the figures.
//   wound_latency [keystrokes]    prints medians and 90th percentiles in milliseconds
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWindow>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/application.h"
#include "layout/languages.h"
#include "layout/wound_words.h"
#include "paint_timing.h"
#include "window/form1.h"
#include "window/wound_window.h"

namespace {

// A coil in Form1's three boxes, the box typed into, and the character typed at its end.
struct Typing {
    const char* name;
    const char* box;
    const char* coilDiameter;
    const char* wireDiameter;
    const char* turns;
    char key;
};

// An ordinary coil typed in either box, and a coil of 1e299 turns whose figures are long.
constexpr std::array kTypings = {
    Typing{"Text4, 2 and 20 turns", "Text4", "20", "1", "2", '0'},
    Typing{"Text1, 2 and 20 mm", "Text1", "2", "1", "20", '0'},
    Typing{"Text4, 1e29 and 1e299 turns", "Text4", "20", "1", "1e29", '9'},
};

// A key pressed and released in `box`, queued as the window system's would be.
void typeKey(QLineEdit* box, Qt::Key key, const QString& text) {
    QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// Whether `window` is on the screen, waiting up to a few seconds for the window system.
bool waitExposed(QWidget& window) {
    QElapsedTimer timer;
    timer.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (timer.elapsed() > 5000) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QApplication::processEvents();
    return true;
}

// The baseline: a window of Form1's size with a text box of Text4's size and font, and a
// window of the coil as wound's size with a read-only lines box of the figures' size, which
// shows `longer` while the box's text is longer than `shorter`'s and `shorter` otherwise.
class BareWindows {
public:
    BareWindows(const QWidget& form, const QLineEdit& model, const aircoil::WoundWindow& wound)
        : input_(nullptr, Qt::Window), figuresWindow_(nullptr, Qt::Window) {
        box_ = new QLineEdit(&input_);
        box_->setFont(model.font());
        box_->setGeometry(model.geometry());
        input_.resize(form.size());
        const auto* figures = wound.findChild<QPlainTextEdit*>(QStringLiteral("figuresText"));
        auto* column = new QVBoxLayout(&figuresWindow_);
        figures_ = new QPlainTextEdit(&figuresWindow_);
        figures_->setReadOnly(true);
        figures_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        figures_->setFixedSize(figures->size());
        column->addWidget(figures_);
        column->addStretch();
        figuresWindow_.resize(wound.size());
        QObject::connect(box_, &QLineEdit::textChanged, figures_, [this](const QString& text) {
            figures_->setPlainText(text.size() > shortText_.size() ? longLines_ : shortLines_);
        });
    }

    // The lines for the box's two texts, and the box holding the shorter.
    void prepare(const QString& shortText, const QString& shortLines, const QString& longLines) {
        shortText_ = shortText;
        shortLines_ = shortLines;
        longLines_ = longLines;
        box_->setText(shortText);
        box_->setFocus();
        box_->end(false);
    }
    void show() {
        input_.show();
        figuresWindow_.show();
    }
    bool exposed() { return waitExposed(input_) && waitExposed(figuresWindow_); }
    QLineEdit* box() const { return box_; }
    const QWidget& figuresWindow() const { return figuresWindow_; }

private:
    QWidget input_;
    QWidget figuresWindow_;
    QLineEdit* box_;
    QPlainTextEdit* figures_;
    QString shortText_, shortLines_, longLines_;
};

void openWoundWindow(aircoil::Form1& form) {
    for (QAction* action : form.actions()) {
        for (const aircoil::layout::Language language : aircoil::layout::kLanguages) {
            const std::string_view item = aircoil::layout::kWoundItem.in(language);
            if (action->text() ==
                QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()))) {
                action->trigger();
                return;
            }
        }
    }
}

struct Times {
    std::vector<double> window, baseline;
};

// A box's figures and the first of the lines it showed (with the character typed).
void report(const char* name, const Times& times, const QString& lines) {
    std::printf(
        "  %-28s median %.3f ms, p90 %.3f ms; bare windows median %.3f ms, p90 %.3f ms — %s\n",
        name, bench::percentile(times.window, 50), bench::percentile(times.window, 90),
        bench::percentile(times.baseline, 50), bench::percentile(times.baseline, 90),
        lines.section(QLatin1Char('\n'), 0, 0).left(40).toUtf8().constData());
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    aircoil::setUpApplication();
    // No blinking caret: its repaints would be taken for the answer's.
    QApplication::setCursorFlashTime(0);
    const int keystrokes = argc > 1 ? std::atoi(argv[1]) : 400;
    if (keystrokes < 2) return 2;
    aircoil::Form1 form;
    form.show();
    openWoundWindow(form);
    aircoil::WoundWindow* wound = form.woundWindow();
    if (!wound) return 1;
    const auto* figures = wound->findChild<QPlainTextEdit*>(QStringLiteral("figuresText"));
    BareWindows bare(form, *form.findChild<QLineEdit*>(QStringLiteral("Text4")), *wound);
    bare.show();
    if (!waitExposed(form) || !waitExposed(*wound) || !bare.exposed()) {
        std::fprintf(stderr, "the windows were not shown\n");
        return 1;
    }

    Times all;
    for (const Typing& typing : kTypings) {
        form.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(typing.coilDiameter);
        form.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(typing.wireDiameter);
        form.findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(typing.turns);
        auto* box = form.findChild<QLineEdit*>(QString::fromLatin1(typing.box));
        const QString shortText = box->text();
        const QString key(QChar::fromLatin1(typing.key));
        box->setText(shortText + key);
        const QString longLines = figures->toPlainText();
        box->setText(shortText);
        const QString shortLines = figures->toPlainText();
        box->setFocus();
        box->end(false);
        bare.prepare(shortText, shortLines, longLines);
        QApplication::processEvents();

        Times times;
        for (int i = 0; i < keystrokes; ++i) {
            const bool adding = i % 2 == 0;
            const auto qtKey =
                adding ? static_cast<Qt::Key>(Qt::Key_0 + (typing.key - '0')) : Qt::Key_Backspace;
            const QString text = adding ? key : QStringLiteral("\b");
            times.window.push_back(
                bench::timeUntilPainted(*wound, [&] { typeKey(box, qtKey, text); }));
            const QString& expected = adding ? longLines : shortLines;
            if (times.window.back() < 0 || figures->toPlainText() != expected) {
                std::fprintf(stderr, "%s: the figures did not follow keystroke %d\n", typing.name,
                             i);
                return 1;
            }
            times.baseline.push_back(bench::timeUntilPainted(
                bare.figuresWindow(), [&] { typeKey(bare.box(), qtKey, text); }));
            if (times.baseline.back() < 0) {
                std::fprintf(stderr, "%s: the bare windows did not follow keystroke %d\n",
                             typing.name, i);
                return 1;
            }
        }
        report(typing.name, times, longLines);
        all.window.insert(all.window.end(), times.window.begin(), times.window.end());
        all.baseline.insert(all.baseline.end(), times.baseline.begin(), times.baseline.end());
    }
    std::printf(
        "key to the figures painted: median %.3f ms, p90 %.3f ms; bare windows: median %.3f ms, "
        "p90 %.3f ms (%d keystrokes per box, %s)\n",
        bench::percentile(all.window, 50), bench::percentile(all.window, 90),
        bench::percentile(all.baseline, 50), bench::percentile(all.baseline, 90), keystrokes,
        QApplication::platformName().toUtf8().constData());
    return 0;
}
