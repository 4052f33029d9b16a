#include <QApplication>
#include <gtest/gtest.h>

#include "window/colour_scheme.h"

// Window tests run under QT_QPA_PLATFORM=offscreen, where QWidget::grab() renders real pixels.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("aircoil"));
    aircoil::useProgramLook();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
