#pragma once

#include <QString>

#include "commands/wound_command.h"
#include "layout/languages.h"
#include "window/side_window.h"

class QLabel;
class QPlainTextEdit;

namespace aircoil {

// The window that shows the coil in Form1 as it would be wound, opened from the print area's
// menu: for the coil diameter, wire diameter and turns in Text1, Text2 and Text4, followed as
// they are typed, the inductance as wound, the program's own figure (what 計算 shows), the
// wire's length and resistance, and the sentence on which figure to wind by. Two optional
// boxes, the copper diameter (enamelled wire) and the pitch (a spaced winding), are the wire
// diameter while empty. A coil without a figure as wound shows why, never a number. Words from
// the layout table (layout::kWoundWindow), lines from the core (commands/wound_sentences.h).
// Tab goes round the two boxes and the figures; Escape closes the window.
class WoundWindow : public SideWindow {
    Q_OBJECT

public:
    explicit WoundWindow(QWidget* parent = nullptr,
                         layout::Language language = layout::kDefaultLanguage);

    // Every caption, accessible name and line in `language`; the boxes' texts stay.
    void setLanguage(layout::Language language);

    // Form1's Text1, Text2 and Text4, as they are and whenever one changes.
    void setCoilTexts(const QString& coilDiameter, const QString& wireDiameter,
                      const QString& turns);

    // What the window shows: the figures for the coil and the two boxes, or why there are none.
    const WoundFiguresOutcome& outcome() const { return outcome_; }

private:
    void refresh();  // the figures for the texts as they are now
    void buildControls();
    void applyTexts();

    QString coilDiameter_, wireDiameter_, turns_;
    side::Field copperDiameter_{}, pitch_{};
    QPlainTextEdit* figuresText_ = nullptr;
    QLabel* windBy_ = nullptr;
    WoundFiguresOutcome outcome_ = WoundRefusal::NotAboveZero;
    layout::Language language_;
};

}  // namespace aircoil
