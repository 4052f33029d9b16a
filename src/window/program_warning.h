#pragma once

#include "layout/languages.h"

class QWidget;

namespace aircoil {

// The program's one warning, for input it cannot use: a modal warning box with the
// application's title, the text "ゼロ以上再入力" and a single OK button, shown as many times in a
// row as the layout table says, each waiting for the user, in `language`. Every window of the program shows
// it through here, over `parent`.
void showProgramWarning(QWidget* parent, layout::Language language = layout::kDefaultLanguage);

}  // namespace aircoil
