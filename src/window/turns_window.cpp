#include "window/turns_window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <limits>
#include <string>
#include <string_view>

#include "layout/layout.h"
#include "window/colour_scheme.h"
#include "window/fonts.h"
#include "window/program_warning.h"

namespace aircoil {
namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString fromUtf8(const std::string& text) { return fromUtf8(std::string_view(text)); }

// One of the answer's lines of the layout table with a point's texts in its placeholders.
QString answerLine(std::string_view line, const std::string& turns, const std::string& length,
                   const std::string& inductance) {
    return fromUtf8(line)
        .replace(QStringLiteral("{turns}"), fromUtf8(turns))
        .replace(QStringLiteral("{length}"), fromUtf8(length))
        .replace(QStringLiteral("{inductance}"), fromUtf8(inductance));
}

QLineEdit* makeBox(const layout::FieldTexts& texts, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setMaxLength(std::numeric_limits<int>::max());  // as Form1's boxes: no length limit
    box->setAccessibleName(fromUtf8(texts.accessibleName));
    box->setAccessibleDescription(fromUtf8(texts.accessibleDescription));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, fillColour(layout::Fill::LightBlue));  // an input, as in Form1
    box->setPalette(palette);
    return box;
}

QPushButton* makeButton(const layout::ButtonTexts& texts, QWidget* parent) {
    auto* button = new QPushButton(fromUtf8(texts.caption), parent);
    button->setAccessibleDescription(fromUtf8(texts.accessibleDescription));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// A row of the grid: caption, box, unit. The caption is the box's buddy, so that assistive
// technology also finds the box labelled by it.
void addField(QGridLayout* grid, int row, const layout::FieldTexts& texts, QLineEdit* box) {
    auto* caption = new QLabel(fromUtf8(texts.caption));
    caption->setBuddy(box);
    grid->addWidget(caption, row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(new QLabel(fromUtf8(texts.unit)), row, 2);
}

QLabel* makeAnswerLine(const char* name, QWidget* parent) {
    auto* line = new QLabel(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setTextFormat(Qt::PlainText);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);  // the numbers can be copied
    line->setMinimumHeight(line->fontMetrics().height());      // blank lines keep their place
    return line;
}

}  // namespace

TurnsWindow::TurnsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TurnsWindow"));
    setWindowTitle(fromUtf8(layout::kTurnsWindow.title));
    setAttribute(Qt::WA_QuitOnClose, false);  // the main window alone keeps the program running
    setModal(false);
    setPalette(lightScheme());
    setFont(defaultWindowFont());
    buildControls();
    clearAnswer();
    inductanceBox_->setFocus();  // the diameters come from Form1; the target is what is asked
}

void TurnsWindow::buildControls() {
    const layout::TurnsWindowTexts& texts = layout::kTurnsWindow;
    coilDiameterBox_ = makeBox(texts.coilDiameter, this);
    wireDiameterBox_ = makeBox(texts.wireDiameter, this);
    inductanceBox_ = makeBox(texts.inductance, this);
    coilDiameterBox_->setObjectName(QStringLiteral("coilDiameter"));
    wireDiameterBox_->setObjectName(QStringLiteral("wireDiameter"));
    inductanceBox_->setObjectName(QStringLiteral("inductance"));
    answerButton_ = makeButton(texts.answer, this);
    answerButton_->setObjectName(QStringLiteral("answer"));
    answerButton_->setDefault(true);  // Enter in a box answers
    applyButton_ = makeButton(texts.apply, this);
    applyButton_->setObjectName(QStringLiteral("apply"));

    auto* fields = new QGridLayout;
    addField(fields, 0, texts.coilDiameter, coilDiameterBox_);
    addField(fields, 1, texts.wireDiameter, wireDiameterBox_);
    addField(fields, 2, texts.inductance, inductanceBox_);
    fields->addWidget(answerButton_, 3, 1, Qt::AlignLeft);

    auto* answerArea = new QWidget(this);
    answerArea->setAccessibleName(fromUtf8(texts.answerName));
    auto* lines = new QVBoxLayout(answerArea);
    lines->setContentsMargins(0, 0, 0, 0);
    summary_ = makeAnswerLine("summary", answerArea);
    whole_ = makeAnswerLine("whole", answerArea);
    below_ = makeAnswerLine("below", answerArea);
    exact_ = makeAnswerLine("exact", answerArea);
    for (QLabel* line : {summary_, whole_, below_, exact_}) lines->addWidget(line);
    // Room for an ordinary answer, so that the window keeps its width when one is shown.
    below_->setMinimumWidth(
        fontMetrics().horizontalAdvance(answerLine(texts.below, "999", "999.", "99.9999")));

    auto* applyRow = new QHBoxLayout;
    applyRow->addWidget(applyButton_);
    applyRow->addStretch();
    auto* window = new QVBoxLayout(this);
    window->addLayout(fields);
    window->addWidget(answerArea);
    window->addLayout(applyRow);

    setTabOrder(coilDiameterBox_, wireDiameterBox_);
    setTabOrder(wireDiameterBox_, inductanceBox_);
    setTabOrder(inductanceBox_, answerButton_);
    setTabOrder(answerButton_, applyButton_);

    for (QLineEdit* box : {coilDiameterBox_, wireDiameterBox_, inductanceBox_}) {
        connect(box, &QLineEdit::textChanged, this, &TurnsWindow::clearAnswer);
    }
    connect(answerButton_, &QPushButton::clicked, this, &TurnsWindow::answer);
    connect(applyButton_, &QPushButton::clicked, this, &TurnsWindow::chooseCoil);
}

void TurnsWindow::placeBeside(const QWidget& mainWindow) {
    const QScreen* screen = mainWindow.screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QRect main = mainWindow.frameGeometry();
    // The frame the window system adds, taken to be the main window's.
    const QMargins frame(mainWindow.geometry().left() - main.left(),
                         mainWindow.geometry().top() - main.top(),
                         main.right() - mainWindow.geometry().right(),
                         main.bottom() - mainWindow.geometry().bottom());
    const QSize outer = sizeHint().expandedTo(minimumSizeHint()).grownBy(frame);
    constexpr int kGap = 8;
    const QPoint candidates[] = {
        {main.right() + 1 + kGap, main.top()},
        {main.left() - kGap - outer.width(), main.top()},
        {main.left(), main.bottom() + 1 + kGap},
    };
    for (const QPoint corner : candidates) {
        if (room.contains(QRect(corner, outer))) {
            move(corner);  // a top-level widget's position is that of its frame
            return;
        }
    }
}

void TurnsWindow::setCoilDiameterText(const QString& text) {
    if (coilDiameterBox_->text() != text) coilDiameterBox_->setText(text);
}

void TurnsWindow::setWireDiameterText(const QString& text) {
    if (wireDiameterBox_->text() != text) wireDiameterBox_->setText(text);
}

void TurnsWindow::answer() {
    const std::string coilDiameter = coilDiameterBox_->text().toStdString();
    const std::string wireDiameter = wireDiameterBox_->text().toStdString();
    const std::string inductance = inductanceBox_->text().toStdString();
    std::optional<TurnsReadout> readout = TurnsCommand(
        {.coilDiameter = coilDiameter, .wireDiameter = wireDiameter, .inductance = inductance});
    clearAnswer();
    if (!readout) {
        showProgramWarning(this);
        return;
    }
    showReadout(*readout);
    readout_ = std::move(readout);
    applyButton_->setEnabled(true);
}

void TurnsWindow::showReadout(const TurnsReadout& readout) {
    const layout::TurnsWindowTexts& texts = layout::kTurnsWindow;
    summary_->setText(answerLine(texts.summary, readout.wholeTurns, {}, {}));
    whole_->setText(
        answerLine(texts.whole, readout.wholeTurns, readout.wholeLength, readout.wholeInductance));
    if (readout.belowTurns && readout.belowLength && readout.belowInductance) {
        below_->setText(answerLine(texts.below, *readout.belowTurns, *readout.belowLength,
                                   *readout.belowInductance));
    }
    exact_->setText(answerLine(texts.exact, readout.exactTurns, readout.exactLength, {}));
}

void TurnsWindow::chooseCoil() {
    if (!readout_) return;
    emit coilChosen(coilDiameterBox_->text(), wireDiameterBox_->text(),
                    fromUtf8(readout_->wholeTurns));
}

void TurnsWindow::clearAnswer() {
    readout_.reset();
    for (QLabel* line : {summary_, whole_, below_, exact_}) line->clear();
    applyButton_->setEnabled(false);
}

}  // namespace aircoil
