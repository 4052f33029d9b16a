#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/turns_command.h"
#include "layout/languages.h"

namespace aircoil {

// The answer in finished sentences, in `language`: what every front end shows for a target
// (the ターン数を求める… window, the page's panel), none of them filling in texts of its own.
// In reading order: the answer in words, N with its length and inductance, N − 1 with its own
// (only with readout.belowTurns), n* with its length. Each is the layout table's line for it
// (layout::TurnsWindowTexts) with the readout's texts in place of {turns}, {length} and
// {inductance}.
//   {"The fewest whole turns that reach the target: 19.",
//    "N = 19 turns: length 19. ㎜, 11.0122 μＨ", ...}
std::vector<std::string> turnsAnswerLines(const TurnsReadout& readout, layout::Language language);

// The four lines' templates, as layout::TurnsWindowTexts holds them.
struct TurnsLineTemplates {
    std::string_view summary, whole, below, exact;
};

// The same answer through other templates (the answer for the coil as wound has its own
// summary; commands/wound_sentences.h).
std::vector<std::string> turnsAnswerLines(const TurnsReadout& readout,
                                          const TurnsLineTemplates& templates);

}  // namespace aircoil
