#include "window/colour_scheme.h"

#include <QApplication>

namespace aircoil {

QPalette lightScheme() {
    QPalette palette(colours::kButtonFace, colours::kWindow);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, colours::kWindow);
        palette.setColor(group, QPalette::WindowText, colours::kText);
        palette.setColor(group, QPalette::Base, colours::kBase);
        palette.setColor(group, QPalette::AlternateBase, colours::kButtonFace);
        palette.setColor(group, QPalette::Text, colours::kText);
        palette.setColor(group, QPalette::Button, colours::kButtonFace);
        palette.setColor(group, QPalette::ButtonText, colours::kText);
        palette.setColor(group, QPalette::BrightText, colours::kWindow);
        palette.setColor(group, QPalette::ToolTipBase, colours::kWindow);
        palette.setColor(group, QPalette::ToolTipText, colours::kText);
        palette.setColor(group, QPalette::PlaceholderText, colours::kDisabledText);
        palette.setColor(group, QPalette::Highlight, colours::kHighlight);
        palette.setColor(group, QPalette::HighlightedText, colours::kWindow);
    }
    palette.setColor(QPalette::Disabled, QPalette::Text, colours::kDisabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, colours::kDisabledText);
    return palette;
}

void useProgramLook() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(lightScheme());
}

QColor fillColour(layout::Fill fill) { return colours::toQColor(layout::fillRgb(fill)); }

}  // namespace aircoil
