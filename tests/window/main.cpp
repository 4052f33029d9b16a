#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include "app/application.h"

// Window tests run under QT_QPA_PLATFORM=offscreen, where QWidget::grab() renders real pixels.
// The settings folder is an empty one of their own: a language saved by a person using the
// program, or by a test, must not change the window the tests see.
int main(int argc, char** argv) {
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QApplication app(argc, argv);
    aircoil::setUpApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
