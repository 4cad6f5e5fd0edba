// What the areas' tests on the started application share: the process's one
// QApplication (whichever suite runs first makes it) and the program's
// thumbnail pictures (the program's view-model classes come from the view
// models' tests' ProgramViewModelClasses.h).
#pragma once

#include "qmk/ui/shell/ThumbnailPictures.h"

#include <QApplication>

#include <memory>
#include <string>

namespace qmk::ui::areatest {

inline QApplication& application() {
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *running;
    }
    static int argc = 1;
    static char name[] = "ui_shell_areas_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* made = new QApplication(argc, argv);
    return *made;
}

// The program's own thumbnail pictures.
using Pictures = ThumbnailPictures;

} // namespace qmk::ui::areatest
