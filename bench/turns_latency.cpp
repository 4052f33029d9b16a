// Time from a click on 求める in the ターン数を求める… window to the answer painted, against a
// bare window of the same kind (a button and a read-only text box whose click only sets the
// text of an answer), in alternating clicks. The targets run from a thousandth of a µH to 1e300 µH
// on a 20 mm former with 1 mm wire, so both searches of the solver (whole turns and n*) are timed
// over the whole range; each click answers a different target than the one before.
//   turns_latency [clicks]     prints medians and 90th percentiles in milliseconds
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/application.h"
#include "layout/layout.h"
#include "paint_timing.h"
#include "window/form1.h"
#include "window/turns_window.h"

namespace {

constexpr std::array kTargets = {"0.001", "0.5", "10", "1000", "1e6", "1e12", "1e100", "1e300"};

// The baseline: a window of the same size with a button and a read-only text box of the same
// kind, whose click sets the answer's text and nothing else.
class BareWindow : public QWidget {
public:
    explicit BareWindow(const aircoil::TurnsWindow& model) : QWidget(nullptr, Qt::Window) {
        auto* column = new QVBoxLayout(this);
        button_ = new QPushButton(QStringLiteral("求める"), this);
        column->addWidget(button_);
        const auto* answer = model.findChild<QPlainTextEdit*>(QStringLiteral("answerText"));
        answer_ = new QPlainTextEdit(this);
        answer_->setReadOnly(true);
        answer_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        answer_->setFixedSize(answer->size());
        column->addWidget(answer_);
        const QString text = answer->toPlainText();
        connect(button_, &QPushButton::clicked, this,
                [this, text] { answer_->setPlainText(text); });
        resize(model.size());
    }
    void clear() { answer_->clear(); }
    QPushButton* button() const { return button_; }

private:
    QPushButton* button_;
    QPlainTextEdit* answer_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    aircoil::setUpApplication();
    const int clicks = argc > 1 ? std::atoi(argv[1]) : 400;
    aircoil::Form1 form;
    form.show();
    form.findChild<QLineEdit*>("Text1")->setText("20");
    form.findChild<QLineEdit*>("Text2")->setText("1");
    const std::string_view caption = aircoil::layout::kTurnsWindow.menuItem;
    for (QAction* action : form.actions()) {
        if (action->text() ==
            QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()))) {
            action->trigger();
        }
    }
    aircoil::TurnsWindow* turns = form.turnsWindow();
    if (!turns) return 1;
    auto* target = turns->findChild<QLineEdit*>("inductance");
    auto* answer = turns->findChild<QPushButton*>("answer");
    target->setText(QStringLiteral("10"));
    answer->click();  // an answer to size the baseline's texts by
    BareWindow bare(*turns);
    bare.show();
    QApplication::processEvents();

    std::vector<double> window, baseline;
    for (int i = 0; i < clicks; ++i) {
        const char* text = kTargets[static_cast<std::size_t>(i) % kTargets.size()];
        target->setText(QString::fromLatin1(text));  // takes the last answer away
        QApplication::processEvents();
        window.push_back(bench::timeUntilPainted(*turns, [answer] { answer->click(); }));
        if (!turns->readout() || window.back() < 0) {
            std::fprintf(stderr, "no answer for %s\n", text);
            return 1;
        }
        bare.clear();
        QApplication::processEvents();
        baseline.push_back(bench::timeUntilPainted(bare, [&bare] { bare.button()->click(); }));
    }
    for (std::size_t t = 0; t < kTargets.size(); ++t) {
        std::vector<double> ofTarget;
        for (std::size_t i = t; i < window.size(); i += kTargets.size()) {
            ofTarget.push_back(window[i]);
        }
        std::printf("  target %-6s µH: median %.3f ms\n", kTargets[t],
                    bench::percentile(ofTarget, 50));
    }
    std::printf(
        "求める to the answer painted: median %.3f ms, p90 %.3f ms; bare window: median %.3f ms, "
        "p90 %.3f ms (%d clicks, %s)\n",
        bench::percentile(window, 50), bench::percentile(window, 90),
        bench::percentile(baseline, 50), bench::percentile(baseline, 90), clicks,
        QApplication::platformName().toUtf8().constData());
    return 0;
}
