/*
 * Ties interface names to the controllers that drive them. One table maps the main window's area
 * interfaces to makers, and makeShellAreaController searches it; registerShellControllers hands
 * that function to the main window's base class, then registers a maker for each dialog entry the
 * dialog family also knows. Controllers are made only when a maker is called, so registering
 * builds none.
 */
#include "qmk/ui/shell/ShellControllers.h"

#include "qmk/ui/shell/QMKBasicSettingsPanelUserControlViewController.h"
#include "qmk/ui/shell/QMKColorSettingsPanelUserControlViewController.h"
#include "qmk/ui/shell/QMKDialogWindowControllers.h"
#include "qmk/ui/shell/QMKLayoutSettingsAreaViewController.h"
#include "qmk/ui/shell/QMKMainWindowControllerBase.h"
#include "qmk/ui/shell/QMKPreviewAreaViewController.h"
#include "qmk/ui/shell/QMKThumbnailAreaViewController.h"
#include "qmk/ui/shell/QMKToolBarAreaViewController.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qmk::ui {

namespace {

using AreaMaker = std::function<std::shared_ptr<QMKViewController>()>;

// Turns a controller type into a maker; the shared_ptr converts to the base type the table stores.
template <class Controller> AreaMaker shellArea() {
    return [] { return std::make_shared<Controller>(); };
}

// The main window's areas by interface file; one row per area controller.
const std::vector<std::pair<std::string_view, AreaMaker>>& shellAreaControllers() {
    // Built on the first call; the string_view keys point at literals, so they stay valid for the
    // program's life.
    static const std::vector<std::pair<std::string_view, AreaMaker>> areas = {
        {"BasicSettingsPanelUserControl",
         shellArea<QMKBasicSettingsPanelUserControlViewController>()},
        {"LayoutSettingsArea", shellArea<QMKLayoutSettingsAreaViewController>()},
        {"ThumbnailArea", shellArea<QMKThumbnailAreaViewController>()},
        {"PreviewArea", shellArea<QMKPreviewAreaViewController>()},
        {"ColorSettingsPanelUserControl",
         shellArea<QMKColorSettingsPanelUserControlViewController>()},
        {"ToolBarArea", shellArea<QMKToolBarAreaViewController>()},
    };
    return areas;
}

} // namespace

// Each call makes a new controller; the name has to match exactly, and an unknown one gives null.
std::shared_ptr<QMKViewController> makeShellAreaController(std::string_view interfaceName) {
    for (const auto& [name, make] : shellAreaControllers()) {
        if (name == interfaceName) {
            return make();
        }
    }
    return nullptr;
}

void registerShellControllers() {
    QMKMainWindowControllerBase::setAreaControllerMaker(&makeShellAreaController);
    // The main window's dialogs of the family (the print confirmation,
    // progress and history, the favourite register); the rest the main
    // window's controller knows itself.
    const std::vector<std::string_view> family = QMKDialogWindowControllers::interfaceNames();
    for (const auto& [key, interfaceName] : QMKMainWindowControllerBase::dialogEntries()) {
        if (std::find(family.begin(), family.end(), interfaceName) == family.end()) {
            continue;
        }
        // The closure copies the name, so it does not depend on the loop's variables when it runs
        // later.
        QMKMainWindowControllerBase::registerDialogController(
            std::string(interfaceName),
            [name = std::string(interfaceName)] { return QMKDialogWindowControllers::make(name); });
    }
}

} // namespace qmk::ui
