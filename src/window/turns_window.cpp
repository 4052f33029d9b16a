#include "window/turns_window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "commands/turns_sentences.h"
#include "layout/languages.h"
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

QLineEdit* makeBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setMaxLength(std::numeric_limits<int>::max());  // as Form1's boxes: no length limit
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, fillColour(layout::Fill::LightBlue));  // an input, as in Form1
    box->setPalette(palette);
    return box;
}

QPushButton* makeButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// A row of the grid: caption, box, unit. The caption is the box's buddy, so that assistive
// technology also finds the box labelled by it.
void addField(QGridLayout* grid, int row, QLabel* caption, QLineEdit* box, QLabel* unit) {
    caption->setBuddy(box);
    grid->addWidget(caption, row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(unit, row, 2);
}

void applyFieldTexts(const layout::FieldTexts& texts, QLabel* caption, QLineEdit* box,
                     QLabel* unit) {
    caption->setText(fromUtf8(texts.caption));
    unit->setText(fromUtf8(texts.unit));
    box->setAccessibleName(fromUtf8(texts.accessibleName));
    box->setAccessibleDescription(fromUtf8(texts.accessibleDescription));
}

void applyButtonTexts(const layout::ButtonTexts& texts, QPushButton* button) {
    button->setText(fromUtf8(texts.caption));
    button->setAccessibleDescription(fromUtf8(texts.accessibleDescription));
}

// The answer: read-only text in a box of fixed size that wraps anywhere, so that the numbers
// of an extreme target (N of a hundred digits) wrap or scroll inside it instead of widening
// the window past the screen. Selectable and focusable, so that it can be read and copied
// from the keyboard.
// It is wide enough for the longer of the two languages' lines.
QPlainTextEdit* makeAnswerBox(QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QStringLiteral("answerText"));
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for an ordinary answer on four lines without wrapping, and a fifth line spare.
    const QFontMetrics metrics = box->fontMetrics();
    const int margins = 2 * (box->frameWidth() + qCeil(box->document()->documentMargin()));
    const TurnsReadout ordinary{.wholeTurns = "999",
                                .wholeLength = "999.",
                                .wholeInductance = "99.9999",
                                .belowTurns = "999",
                                .belowLength = "999.",
                                .belowInductance = "99.9999",
                                .exactTurns = "999.9999",
                                .exactLength = "999."};
    int widest = 0;
    for (const layout::Language language : layout::kLanguages) {
        for (const std::string& line : turnsAnswerLines(ordinary, language)) {
            widest = std::max(widest, metrics.horizontalAdvance(fromUtf8(line)));
        }
    }
    box->setMinimumWidth(widest + margins + box->verticalScrollBar()->sizeHint().width());
    box->setFixedHeight(5 * metrics.lineSpacing() + margins);
    return box;
}

}  // namespace

TurnsWindow::TurnsWindow(QWidget* parent, layout::Language language)
    : QDialog(parent), language_(language) {
    setObjectName(QStringLiteral("TurnsWindow"));
    setAttribute(Qt::WA_QuitOnClose, false);  // the main window alone keeps the program running
    setModal(false);
    setPalette(lightScheme());
    setFont(defaultWindowFont());
    buildControls();
    applyTexts();
    clearAnswer();
    inductanceBox_->setFocus();  // the diameters come from Form1; the target is what is asked
}

void TurnsWindow::buildControls() {
    coilDiameterBox_ = makeBox(this);
    wireDiameterBox_ = makeBox(this);
    inductanceBox_ = makeBox(this);
    coilDiameterBox_->setObjectName(QStringLiteral("coilDiameter"));
    wireDiameterBox_->setObjectName(QStringLiteral("wireDiameter"));
    inductanceBox_->setObjectName(QStringLiteral("inductance"));
    answerButton_ = makeButton(this);
    answerButton_->setObjectName(QStringLiteral("answer"));
    answerButton_->setDefault(true);  // Enter in a box answers
    applyButton_ = makeButton(this);
    applyButton_->setObjectName(QStringLiteral("apply"));

    auto* fields = new QGridLayout;
    QLineEdit* const boxes[] = {coilDiameterBox_, wireDiameterBox_, inductanceBox_};
    for (int row = 0; row < 3; ++row) {
        captions_[row] = new QLabel(this);
        units_[row] = new QLabel(this);
        addField(fields, row, captions_[row], boxes[row], units_[row]);
    }
    fields->addWidget(answerButton_, 3, 1, Qt::AlignLeft);

    answerText_ = makeAnswerBox(this);

    auto* applyRow = new QHBoxLayout;
    applyRow->addWidget(applyButton_);
    applyRow->addStretch();
    auto* window = new QVBoxLayout(this);
    window->addLayout(fields);
    window->addWidget(answerText_);
    window->addLayout(applyRow);

    setTabOrder(coilDiameterBox_, wireDiameterBox_);
    setTabOrder(wireDiameterBox_, inductanceBox_);
    setTabOrder(inductanceBox_, answerButton_);
    setTabOrder(answerButton_, answerText_);
    setTabOrder(answerText_, applyButton_);

    for (QLineEdit* box : {coilDiameterBox_, wireDiameterBox_, inductanceBox_}) {
        connect(box, &QLineEdit::textChanged, this, &TurnsWindow::clearAnswer);
    }
    connect(answerButton_, &QPushButton::clicked, this, &TurnsWindow::answer);
    connect(applyButton_, &QPushButton::clicked, this, &TurnsWindow::chooseCoil);
}

void TurnsWindow::applyTexts() {
    const layout::TurnsWindowTexts& texts = layout::turnsWindowTexts(language_);
    setWindowTitle(fromUtf8(texts.title));
    applyFieldTexts(texts.coilDiameter, captions_[0], coilDiameterBox_, units_[0]);
    applyFieldTexts(texts.wireDiameter, captions_[1], wireDiameterBox_, units_[1]);
    applyFieldTexts(texts.inductance, captions_[2], inductanceBox_, units_[2]);
    applyButtonTexts(texts.answer, answerButton_);
    applyButtonTexts(texts.apply, applyButton_);
    answerText_->setAccessibleName(fromUtf8(texts.answerName));
}

void TurnsWindow::setLanguage(layout::Language language) {
    language_ = language;
    applyTexts();
    if (readout_) showReadout(*readout_);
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
        showProgramWarning(this, language_);
        return;
    }
    showReadout(*readout);
    readout_ = std::move(readout);
    applyButton_->setEnabled(true);
}

void TurnsWindow::showReadout(const TurnsReadout& readout) {
    QStringList lines;
    for (const std::string& line : turnsAnswerLines(readout, language_)) lines << fromUtf8(line);
    answerText_->setPlainText(lines.join(QLatin1Char('\n')));
}

void TurnsWindow::chooseCoil() {
    if (!readout_) return;
    emit coilChosen(coilDiameterBox_->text(), wireDiameterBox_->text(),
                    fromUtf8(readout_->wholeTurns));
}

void TurnsWindow::clearAnswer() {
    readout_.reset();
    answerText_->clear();
    applyButton_->setEnabled(false);
}

}  // namespace aircoil
