#include "app/application.h"

#include <QApplication>

#include "window/colour_scheme.h"

namespace aircoil {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("aircoil"));
    QApplication::setDesktopFileName(QStringLiteral("org.aircoil.aircoil"));
    useProgramLook();
}

}  // namespace aircoil
