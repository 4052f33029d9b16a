#include <gtest/gtest.h>
#include <QApplication>

#include "app/application.h"

// Window tests run under QT_QPA_PLATFORM=offscreen, where QWidget::grab() renders real pixels.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    aircoil::setUpApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
