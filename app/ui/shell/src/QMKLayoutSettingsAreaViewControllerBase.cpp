/*
 * Maps the action names of the layout settings page to view model commands, and names the dialogs
 * the page can open. The constructor adds the dialogs; actionNames and performAction both work
 * from one table, so a command entered there is listed and can be run without further code.
 */
#include "qmk/ui/shell/QMKLayoutSettingsAreaViewControllerBase.h"

#include "AreaControls.h"

#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"

#include <utility>

namespace qmk::ui {

namespace {

using LayoutAreaCommand = void (QMKLayoutSettingsAreaViewModel::*)();

// An entry must be a member function that takes no argument and returns nothing; a command of
// another shape does not fit the pair's type.
const std::vector<std::pair<std::string_view, LayoutAreaCommand>>& layoutAreaActions() {
    using VM = QMKLayoutSettingsAreaViewModel;
    // The table is made once, on the first call, and then returned by reference. Its names are
    // also used as plain strings elsewhere: countStart and countEnd pass the four slot size and
    // slot margin names, so renaming one here alone would leave those calls without a matching
    // entry.
    static const std::vector<std::pair<std::string_view, LayoutAreaCommand>> actions = {
        {"selectLayout", &VM::selectLayout},
        {"correctCurrentImageRectLeft_100mm", &VM::correctCurrentImageRectLeft_100mm},
        {"correctCurrentImageRectTop_100mm", &VM::correctCurrentImageRectTop_100mm},
        {"correctCurrentImageRectWidth_100mm", &VM::correctCurrentImageRectWidth_100mm},
        {"correctCurrentImageRectHeight_100mm", &VM::correctCurrentImageRectHeight_100mm},
        {"correctCurrentImageMarginLeft_100mm", &VM::correctCurrentImageMarginLeft_100mm},
        {"correctCurrentImageMarginTop_100mm", &VM::correctCurrentImageMarginTop_100mm},
        {"correctCurrentImageMarginRight_100mm", &VM::correctCurrentImageMarginRight_100mm},
        {"correctCurrentImageMarginBottom_100mm", &VM::correctCurrentImageMarginBottom_100mm},
        {"startChangeCurrentImageSlotSizeContinuous",
         &VM::startChangeCurrentImageSlotSizeContinuous},
        {"endChangeCurrentImageSlotSizeContinuous", &VM::endChangeCurrentImageSlotSizeContinuous},
        {"startChangeCurrentImageSlotMarginContinuous",
         &VM::startChangeCurrentImageSlotMarginContinuous},
        {"endChangeCurrentImageSlotMarginContinuous",
         &VM::endChangeCurrentImageSlotMarginContinuous},
        {"openLayoutRegisterWindow", &VM::openLayoutRegisterWindow},
        {"openIndexLayoutSettingsWindow", &VM::openIndexLayoutSettingsWindow},
        {"openRegistrationMarksWindow", &VM::openRegistrationMarksWindow},
    };
    return actions;
}

} // namespace

QMKLayoutSettingsAreaViewControllerBase::QMKLayoutSettingsAreaViewControllerBase()
    : QMKAreaViewController("LayoutSettingsArea") {
    addDialog("layoutRegisterWindow");
    addDialog("indexLayoutSettingsWindow");
    addDialog("registrationMarksWindow");
}

QMKLayoutSettingsAreaViewControllerBase::~QMKLayoutSettingsAreaViewControllerBase() = default;

std::shared_ptr<QMKLayoutSettingsAreaViewModel>
QMKLayoutSettingsAreaViewControllerBase::layoutSettingsArea() const {
    // The cast is made on each call, so the result follows the object represented now. It is null
    // for no object or one of another type, which observeArea relies on to stop.
    return std::dynamic_pointer_cast<QMKLayoutSettingsAreaViewModel>(representedObject());
}

std::vector<std::string_view> QMKLayoutSettingsAreaViewControllerBase::actionNames() {
    return AreaControls::names(layoutAreaActions());
}

bool QMKLayoutSettingsAreaViewControllerBase::performAction(std::string_view name) {
    return AreaControls::perform<QMKLayoutSettingsAreaViewModel>(*this, layoutAreaActions(), name);
}

} // namespace qmk::ui
