#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "commands/turns_command.h"
#include "layout/languages.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace aircoil {

// The window that finds the turns for a target inductance, opened from the print area's menu:
// boxes for the coil diameter and the wire diameter (Form1 fills them as Text1 and Text2 are
// typed) and for the target in µH, a button that answers, the answer in words and numbers, and
// a button that hands the answer's coil to Form1. Captions and accessible names come from the
// layout table (layout::kTurnsWindow).
//
// An answer stands only for the texts it was computed from: editing any box takes it away, so
// the coil handed to Form1 is always the one shown. Refused input shows the program's warning.
// Enter in a box answers (the answer button is the default button); Escape closes the window.
// It never keeps the program running: the program ends when the main window closes.
class TurnsWindow : public QDialog {
    Q_OBJECT

public:
    explicit TurnsWindow(QWidget* parent = nullptr,
                         layout::Language language = layout::kDefaultLanguage);

    // Every caption, accessible name and the answer's words in `language`; the boxes' texts
    // and the answer's numbers stay.
    void setLanguage(layout::Language language);

    // Form1's Text1 and Text2 as they change; a box already holding the text is left alone.
    void setCoilDiameterText(const QString& text);
    void setWireDiameterText(const QString& text);

    // Moves the window (not yet shown) beside the main window where the screen has room, so
    // that it does not hide the coil it hands over: right, left or below, else where the
    // window system puts it.
    void placeBeside(const QWidget& mainWindow);

    // The answer shown, while it stands for the boxes' texts.
    const std::optional<TurnsReadout>& readout() const { return readout_; }

signals:
    // この巻数で計算: the answer's coil as texts for Text1, Text2 and Text4 (N as a whole number).
    void coilChosen(const QString& coilDiameter, const QString& wireDiameter, const QString& turns);

private:
    void answer();       // 求める
    void chooseCoil();   // この巻数で計算
    void clearAnswer();  // the boxes changed: no answer stands
    void showReadout(const TurnsReadout& readout);
    void buildControls();
    void applyTexts();  // the captions and names of language_

    QLineEdit* coilDiameterBox_ = nullptr;
    QLineEdit* wireDiameterBox_ = nullptr;
    QLineEdit* inductanceBox_ = nullptr;  // the target, µH
    QPushButton* answerButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    // The answer's lines: in words, N with its length and inductance, N − 1 with its own
    // (when N > 1), n* with its length.
    QPlainTextEdit* answerText_ = nullptr;
    std::optional<TurnsReadout> readout_;
    layout::Language language_;
    // Each box's caption and unit, in the order coil diameter, wire diameter, target.
    QLabel* captions_[3] = {};
    QLabel* units_[3] = {};
};

}  // namespace aircoil
