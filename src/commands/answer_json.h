#pragma once

// The commands' answers as JSON, for the page (through the core's C interface) and for the
// generator of their types (tools/answer_types.*): every answer written through JsonWriter by
// one function here, whose output is the answer's whole format. A new answer is one more
// function beside these and one more sample in the generator.

#include <string>

#include "commands/calculate_command.h"
#include "commands/turns_command.h"
#include "layout/languages.h"

namespace aircoil {

// 計算: {"length": text, "inductance": text}, the texts as `aircoil calc` prints them.
std::string calculateAnswerJson(const CoilReadout& readout);

// ターン数を求める, in `language`:
//   whole, below, exact  {turns, length, microhenries}: the numbers (below null when N = 1)
//   texts                {whole, below: {turns, length, inductance} (below null when N = 1),
//                        exact: {turns, length}}: the numbers as texts (readTurnsAnswer)
//   lines                the answer in sentences (turnsAnswerLines), to be shown as they are
std::string turnsAnswerJson(const TurnsAnswer& answer, layout::Language language);

}  // namespace aircoil
