#pragma once

#include <string>
#include <vector>

#include "commands/turns_command.h"
#include "commands/wound_command.h"
#include "commands/wound_turns.h"
#include "layout/languages.h"

namespace aircoil {

// The coil as wound in finished lines, in `language`: what every front end shows (the window
// opened from the print area's menu, the page's panel), none of them filling in texts of its
// own. The four figures in order, each the table's figure line (layout::WoundWindowTexts) with
// its caption, its value as the window's boxes write numbers (readWoundFigures) and its unit:
//   {"巻いたコイルのインダクタンス：5.2211 μＨ", "このプログラムの値：13.5742 μＨ",
//    "線の長さ：1256.8 ㎜", "抵抗（20 ℃）：.0276 Ω"}
// The program's figure, where its model has no value, is the table's line for that. A refused
// coil is one line, the refusal's text (refusalText): never a number.
std::vector<std::string> woundLines(const WoundFiguresOutcome& outcome, layout::Language language);

// The answer for a target on the coil as wound, in the lines of turnsAnswerLines: its own
// summary, then N, N − 1 (when N > 1) and n* as the window writes them; where one turn already
// reaches the target, n* = 1 is said so (its figure lies above the target, not at it).
std::vector<std::string> woundTurnsAnswerLines(const TurnsAnswer& answer,
                                               layout::Language language);

// The same, or a refused winding as one line, the refusal's text.
std::vector<std::string> woundTurnsLines(const WoundTurnsOutcome& outcome,
                                         layout::Language language);

}  // namespace aircoil
