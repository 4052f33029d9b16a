#include "app/window_part.h"

#include <QApplication>
#include <QCoreApplication>
#include <optional>
#include <string>

#include "app/application.h"
#include "app/font_warm_up.h"
#include "app/help.h"
#include "layout/languages.h"
#include "window/form1.h"

namespace {

aircoil::layout::Language languageOf(const char* code) {
    return aircoil::layout::languageFromCode(code ? code : "")
        .value_or(aircoil::layout::kDefaultLanguage);
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int aircoil_run_window(int argc, char** argv,
                                                              const char* language,
                                                              void (*displayTaken)()) {
    using namespace aircoil;
    FontWarmUp fonts;  // meanwhile: the application object, its display connection and plugins
    QApplication app(argc, argv);
    displayTaken();  // Qt holds its own connection now
    setUpApplication();
    fonts.wait();
    Form1 window(languageOf(language));
    window.show();
    return QApplication::exec();
}

// Help needs Qt only for its translations: a core application, which needs no display.
__attribute__((visibility("default"))) const char* aircoil_help_text(int argc, char** argv,
                                                                     const char* language) {
    static std::string text;
    QCoreApplication app(argc, argv);
    text = aircoil::helpText(languageOf(language));
    return text.c_str();
}
}
