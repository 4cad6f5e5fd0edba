// The one QApplication of a views test program, made by the first test that
// needs it and kept for the program's life (offscreen, as the programs run).
#pragma once

#include <QApplication>

namespace qmk::ui::test {

inline QApplication& viewsTestApplication() {
    static int argc = 1;
    static char name[] = "ui_views_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

} // namespace qmk::ui::test
