// The one QApplication of the binding tests, made by the first test that
// needs it and kept for the program's life (offscreen).
#pragma once

#include <QApplication>

namespace qmk::ui::test {

inline QApplication& bindingTestApplication() {
    static int argc = 1;
    static char name[] = "ui_binding_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

} // namespace qmk::ui::test
