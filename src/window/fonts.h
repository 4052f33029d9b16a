#pragma once

#include <QFont>

#include "layout/layout.h"

namespace aircoil {

// The window's Japanese proportional Gothic at the given size: "ＭＳ Ｐゴシック" where it exists,
// otherwise the proportional Gothics Debian ships (IPAPGothic first).
QFont windowFont(layout::FontEntry entry);

// The window's default font: buttons, Text8, some labels and the print area.
QFont defaultWindowFont();

}  // namespace aircoil
