#include "window/program_warning.h"

#include <QMessageBox>
#include <QString>

#include "layout/layout.h"
#include "window/colour_scheme.h"

namespace aircoil {
namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void showProgramWarning(QWidget* parent, layout::Language language) {
    for (int i = 0; i < layout::kWarningRepeats; ++i) {
        QMessageBox box(QMessageBox::Warning, fromUtf8(layout::kWarningTitle.in(language)),
                        fromUtf8(layout::kWarning.in(language)), QMessageBox::Ok, parent);
        box.setPalette(lightScheme());
        box.exec();
    }
}

}  // namespace aircoil
