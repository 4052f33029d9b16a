#include "window/fonts.h"

#include <QStringList>

namespace aircoil {

QFont windowFont(layout::FontSpec spec) {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("VL PGothic")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(spec.points > 0 ? spec.points : layout::kDefaultFontPoints);
    font.setBold(spec.bold);
    return font;
}

QFont defaultWindowFont() { return windowFont(layout::kDefaultFont); }

}  // namespace aircoil
