#pragma once

#include <QColor>
#include <QPalette>

#include "layout/layout.h"

namespace aircoil {

// The program's own light colour scheme, so that the window looks the same under any desktop
// theme (a dark theme must not turn black captions white on the white window).
namespace colours {
inline const QColor kWindow{0xFF, 0xFF, 0xFF};      // window background (highlight text)
inline const QColor kText{0x00, 0x00, 0x00};        // window text, button text, lines
inline const QColor kButtonFace{0xF0, 0xF0, 0xF0};  // button face grey
inline const QColor kLightBlue{0xD8, 0xE4, 0xF8};   // input boxes
inline const QColor kBase{0xFF, 0xFF, 0xFF};        // ordinary text boxes
inline const QColor kHighlight{0x00, 0x78, 0xD7};   // selected text
}  // namespace colours

QPalette lightScheme();

// Gives the whole application the program's look: the Fusion style, which honours the palette
// under every desktop theme, and the light scheme (message boxes included).
void useProgramLook();

// The fill of a control as a concrete colour; Fill::None has none and gives the window colour.
QColor fillColour(layout::Fill fill);

}  // namespace aircoil
