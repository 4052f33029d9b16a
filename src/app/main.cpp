#include <QApplication>

#include "app/application.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    aircoil::setUpApplication();
    aircoil::Form1 window;
    window.show();
    return QApplication::exec();
}
