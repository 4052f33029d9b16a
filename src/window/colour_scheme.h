#pragma once

#include <QColor>
#include <QPalette>

#include "layout/layout.h"

namespace aircoil {

// The program's own light colour scheme (layout.h), so that the window looks the same under any
// desktop theme (a dark theme must not turn black captions white on the white window).
namespace colours {
inline QColor toQColor(layout::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }
inline const QColor kWindow = toQColor(layout::kWindowColour);
inline const QColor kText = toQColor(layout::kTextColour);
inline const QColor kButtonFace = toQColor(layout::kButtonFaceColour);
inline const QColor kLightBlue = toQColor(layout::kLightBlueColour);
inline const QColor kBase = toQColor(layout::kBaseColour);
inline const QColor kHighlight = toQColor(layout::kHighlightColour);
inline const QColor kDisabledText = toQColor(layout::kDisabledTextColour);
}  // namespace colours

QPalette lightScheme();

// Gives the whole application the program's look: the Fusion style, which honours the palette
// under every desktop theme, and the light scheme (message boxes included).
void useProgramLook();

// The fill of a control as a concrete colour; Fill::None has none and gives the window colour.
QColor fillColour(layout::Fill fill);

}  // namespace aircoil
