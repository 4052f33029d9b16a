#include "window/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace aircoil {
namespace {

// The window's Gothic in order of preference. Looked up once: asking Qt for a family that is
// not installed makes every font built from it search the fallbacks again, which showed as
// the largest part of the start-up cost beyond a bare window.
const QStringList& installedFamilies() {
    static const QStringList families = [] {
        const QString tableFamily = QString::fromUtf8(
            layout::kFontFamily.data(), static_cast<qsizetype>(layout::kFontFamily.size()));
        const QStringList preferred = {
            tableFamily, QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
            QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic")};
        const QStringList all = QFontDatabase::families();
        QStringList installed;
        for (const QString& family : preferred) {
            if (all.contains(family)) installed << family;
        }
        return installed.isEmpty() ? preferred : installed;
    }();
    return families;
}

}  // namespace

QFont windowFont(layout::FontEntry entry) {
    QFont font;
    font.setFamilies(installedFamilies());
    font.setStyleHint(QFont::SansSerif);
    // The font's own hints: crisp stems at the window's small sizes, where thin lines and
    // narrow boxes sit close to the text, and cheaper than the automatic hinter.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setPointSizeF(entry.points > 0 ? entry.points : layout::kDefaultFontPoints);
    font.setBold(entry.bold);
    return font;
}

QFont defaultWindowFont() { return windowFont(layout::kDefaultFont); }

}  // namespace aircoil
