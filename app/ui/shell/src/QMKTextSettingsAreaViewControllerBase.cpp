/*
 * Serves a text settings area by casting its represented object to the area's view model on each
 * call, so a missing or differently typed object gives null; loading the view merely marks setup
 * as done.
 */
#include "qmk/ui/shell/QMKTextSettingsAreaViewControllerBase.h"

#include "qmk/ui/viewmodel/QMKTextSettingsAreaViewModel.h"

#include <utility>

namespace qmk::ui {

QMKTextSettingsAreaViewControllerBase::QMKTextSettingsAreaViewControllerBase(
    std::string interfaceName)
    : QMKViewController(std::move(interfaceName)) {}

QMKTextSettingsAreaViewControllerBase::~QMKTextSettingsAreaViewControllerBase() = default;

std::shared_ptr<QMKTextSettingsAreaViewModel>
QMKTextSettingsAreaViewControllerBase::textSettingsArea() const {
    return std::dynamic_pointer_cast<QMKTextSettingsAreaViewModel>(representedObject());
}

void QMKTextSettingsAreaViewControllerBase::viewDidLoad() {
    isSetupDone_ = true;
}

} // namespace qmk::ui
