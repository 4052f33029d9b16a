#include "window/turns_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "commands/turns_sentences.h"
#include "commands/wound_command.h"
#include "commands/wound_sentences.h"
#include "layout/languages.h"
#include "layout/layout.h"
#include "layout/wound_words.h"
#include "window/program_warning.h"

namespace aircoil {
namespace {

using side::qtText;

// An ordinary answer of three-digit turns, for the width of the answers' boxes.
constexpr TurnsAnswer kOrdinary{
    .whole = {.turns = 999, .length = 999, .microhenries = 99.9999},
    .below = TurnsPoint{.turns = 999, .length = 999, .microhenries = 99.9999},
    .exact = {.turns = 999.9999, .length = 999, .microhenries = 99.9999}};

// The widest lines of an ordinary answer in either language: room for it on four lines
// without wrapping.
std::vector<std::string> widestLines(bool wound) {
    std::vector<std::string> lines;
    for (const layout::Language language : layout::kLanguages) {
        const std::vector<std::string> some =
            wound ? woundTurnsAnswerLines(kOrdinary, language)
                  : turnsAnswerLines(readTurnsAnswer(kOrdinary), language);
        lines.insert(lines.end(), some.begin(), some.end());
    }
    return lines;
}

// Four lines of an answer and a fifth spare.
constexpr int kAnswerLines = 5;

}  // namespace

TurnsWindow::TurnsWindow(QWidget* parent, layout::Language language)
    : SideWindow(parent), language_(language) {
    setObjectName(QStringLiteral("TurnsWindow"));
    buildControls();
    applyTexts();
    clearAnswer();
    inductance_.box->setFocus();  // the diameters come from Form1; the target is what is asked
}

void TurnsWindow::buildControls() {
    auto* fields = new QGridLayout;
    coilDiameter_ = side::addField(this, fields, 0, "coilDiameter");
    wireDiameter_ = side::addField(this, fields, 1, "wireDiameter");
    inductance_ = side::addField(this, fields, 2, "inductance");
    answerButton_ = side::makeButton(this, "answer");
    answerButton_->setDefault(true);  // Enter in a box answers
    fields->addWidget(answerButton_, 3, 1, Qt::AlignLeft);

    // The two answers side by side, the coil as wound first: heading, lines, button.
    woundHeading_ = new QLabel(this);
    programHeading_ = new QLabel(this);
    woundText_ = side::makeLinesBox(this, "woundAnswerText", widestLines(true), kAnswerLines);
    answerText_ = side::makeLinesBox(this, "answerText", widestLines(false), kAnswerLines);
    woundHeading_->setBuddy(woundText_);
    programHeading_->setBuddy(answerText_);
    woundApplyButton_ = side::makeButton(this, "woundApply");
    applyButton_ = side::makeButton(this, "apply");
    auto* answers = new QGridLayout;
    answers->addWidget(woundHeading_, 0, 0);
    answers->addWidget(programHeading_, 0, 1);
    answers->addWidget(woundText_, 1, 0);
    answers->addWidget(answerText_, 1, 1);
    answers->addWidget(woundApplyButton_, 2, 0, Qt::AlignLeft);
    answers->addWidget(applyButton_, 2, 1, Qt::AlignLeft);

    auto* window = new QVBoxLayout(this);
    window->addLayout(fields);
    window->addLayout(answers);

    setTabOrder(coilDiameter_.box, wireDiameter_.box);
    setTabOrder(wireDiameter_.box, inductance_.box);
    setTabOrder(inductance_.box, answerButton_);
    setTabOrder(answerButton_, woundText_);
    setTabOrder(woundText_, woundApplyButton_);
    setTabOrder(woundApplyButton_, answerText_);
    setTabOrder(answerText_, applyButton_);

    for (QLineEdit* box : {coilDiameter_.box, wireDiameter_.box, inductance_.box}) {
        connect(box, &QLineEdit::textChanged, this, &TurnsWindow::clearAnswer);
    }
    connect(answerButton_, &QPushButton::clicked, this, &TurnsWindow::answer);
    connect(woundApplyButton_, &QPushButton::clicked, this, &TurnsWindow::chooseWoundCoil);
    connect(applyButton_, &QPushButton::clicked, this, &TurnsWindow::chooseCoil);
}

void TurnsWindow::applyTexts() {
    const layout::TurnsWindowTexts& texts = layout::turnsWindowTexts(language_);
    const layout::WoundTurnsTexts& wound = layout::woundTurnsTexts(language_);
    setWindowTitle(qtText(texts.title));
    side::applyFieldTexts(texts.coilDiameter, coilDiameter_);
    side::applyFieldTexts(texts.wireDiameter, wireDiameter_);
    side::applyFieldTexts(texts.inductance, inductance_);
    side::applyButtonTexts(texts.answer, answerButton_);
    side::applyButtonTexts(wound.woundApply, woundApplyButton_);
    side::applyButtonTexts(texts.apply, applyButton_);
    woundHeading_->setText(qtText(wound.woundHeading));
    programHeading_->setText(qtText(wound.programHeading));
    woundText_->setAccessibleName(qtText(wound.woundAnswerName));
    answerText_->setAccessibleName(qtText(texts.answerName));
}

void TurnsWindow::setLanguage(layout::Language language) {
    language_ = language;
    applyTexts();
    showAnswers();
}

void TurnsWindow::setCoilDiameterText(const QString& text) {
    if (coilDiameter_.box->text() != text) coilDiameter_.box->setText(text);
}

void TurnsWindow::setWireDiameterText(const QString& text) {
    if (wireDiameter_.box->text() != text) wireDiameter_.box->setText(text);
}

void TurnsWindow::answer() {
    const std::string coilDiameter = coilDiameter_.box->text().toStdString();
    const std::string wireDiameter = wireDiameter_.box->text().toStdString();
    const std::string inductance = inductance_.box->text().toStdString();
    std::optional<TurnsReadout> readout = TurnsCommand(
        {.coilDiameter = coilDiameter, .wireDiameter = wireDiameter, .inductance = inductance});
    const WoundTurnsOutcome wound = solveWoundTurns(WoundTargetTexts{
        .coilDiameter = coilDiameter, .wireDiameter = wireDiameter, .inductance = inductance});
    clearAnswer();
    if (!readout && std::holds_alternative<WoundRefusal>(wound)) {
        showProgramWarning(this, language_);
        return;
    }
    readout_ = std::move(readout);
    wound_ = wound;
    showAnswers();
    applyButton_->setEnabled(readout_.has_value());
    woundApplyButton_->setEnabled(std::holds_alternative<TurnsAnswer>(*wound_));
}

// Each side its answer's lines, or, where the other side alone answered, why it has none: the
// refusal as wound, or the program's warning.
void TurnsWindow::showAnswers() {
    if (!readout_ && !wound_) return;
    side::showLines(woundText_,
                    wound_ ? woundTurnsLines(*wound_, language_) : std::vector<std::string>{});
    side::showLines(answerText_, readout_ ? turnsAnswerLines(*readout_, language_)
                                          : std::vector<std::string>{
                                                std::string(layout::kWarning.in(language_))});
}

void TurnsWindow::chooseCoil() {
    if (!readout_) return;
    emit coilChosen(coilDiameter_.box->text(), wireDiameter_.box->text(),
                    qtText(readout_->wholeTurns));
}

void TurnsWindow::chooseWoundCoil() {
    if (!wound_) return;
    const auto* answer = std::get_if<TurnsAnswer>(&*wound_);
    if (!answer) return;
    emit coilChosen(coilDiameter_.box->text(), wireDiameter_.box->text(),
                    qtText(readTurnsAnswer(*answer).wholeTurns));
}

void TurnsWindow::clearAnswer() {
    readout_.reset();
    wound_.reset();
    woundText_->clear();
    answerText_->clear();
    woundApplyButton_->setEnabled(false);
    applyButton_->setEnabled(false);
}

}  // namespace aircoil
