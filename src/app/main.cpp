#include <QApplication>

#include "window/colour_scheme.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("aircoil"));
    aircoil::useProgramLook();
    aircoil::Form1 window;
    window.show();
    return QApplication::exec();
}
