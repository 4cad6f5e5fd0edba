// What the areas' tests on the started application share: the process's one
// QApplication (whichever suite runs first makes it), the program's
// thumbnail pictures and the import of files into the started application,
// waited for until the strip shows them (the program's view-model classes
// come from the view models' tests' ProgramViewModelClasses.h).
#pragma once

#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/mainwindow/ApplicationPresentationModel.h"
#include "qmk/ui/shell/ThumbnailPictures.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailItemViewModel.h"
#include "qmk/vocabulary/MQTResult.h"

#include <QApplication>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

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

// The files handed to the started application's image import; false when
// it has no import or refuses them.
inline bool importFiles(const view_model::ApplicationPresentationModel& app,
                        const std::vector<std::string>& paths) {
    const auto service =
        app.getMainModel()->getMediator()->serviceContainer()->imageRootImageUpdateService();
    return service &&
           service->importImageFiles(model::ImportFileData(paths, nullptr)) == MQTResult::Success;
}

// The files imported, then the main loop run until the strip's view model
// holds count thumbnails; false when the import fails or a minute passes
// first.
inline bool importFiles(const view_model::ApplicationPresentationModel& app,
                        QMKThumbnailAreaViewModel& thumbnails,
                        const std::vector<std::string>& paths, size_t count) {
    using Items = std::vector<std::shared_ptr<QMKThumbnailItemViewModel>>;
    if (!importFiles(app, paths)) {
        return false;
    }
    return platform::MainLoop::instance().runUntil(
        [&] { return thumbnails.arrangedThumbnailItems().value_or(Items{}).size() == count; },
        std::chrono::seconds(60));
}

} // namespace qmk::ui::areatest
