// The program's own start-up, from its entry set-up and window library, quitting once the
// window's first frame is painted. The program itself has no such option.
#include <QApplication>

#include "app/application.h"
#include "app/font_warm_up.h"
#include "first_frame.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    aircoil::FontWarmUp fonts;
    QApplication app(argc, argv);
    aircoil::setUpApplication();
    fonts.wait();
    aircoil::Form1 window;
    QuitAfterFirstFrame quit(&window);
    window.show();
    return QApplication::exec();
}
