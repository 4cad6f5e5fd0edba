/*
 * Runs tool bar commands by name and keeps the scale button's text equal to the view model's
 * displayPreviewScaleString. The names and the commands live in one table, which serves both
 * listing and performing. The text follows a key path binding made in viewDidLoad, whose root
 * moves whenever the represented object changes.
 */
#include "qmk/ui/shell/QMKToolBarAreaViewControllerBase.h"

#include "AreaControls.h"
#include "DialogWidgets.h"

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/viewmodel/QMKToolBarAreaViewModel.h"
#include "qmk/ui/views/MQTToolPopUpButton.h"

#include <utility>

namespace qmk::ui {

namespace {

using ToolBarCommand = void (QMKToolBarAreaViewModel::*)();

// A new command needs only a row here to be listed by actionNames and found by performAction.
const std::vector<std::pair<std::string_view, ToolBarCommand>>& toolBarActions() {
    using VM = QMKToolBarAreaViewModel;
    static const std::vector<std::pair<std::string_view, ToolBarCommand>> actions = {
        {"pageAdd", &VM::pageAdd},           {"pageDelete", &VM::pageDelete},
        {"zoomOut", &VM::zoomOut},           {"zoomIn", &VM::zoomIn},
        {"previewFit", &VM::previewFit},     {"gotoPreviousPage", &VM::gotoPreviousPage},
        {"gotoNextPage", &VM::gotoNextPage}, {"autoArrangeSlots", &VM::autoArrangeSlots},
    };
    return actions;
}

} // namespace

QMKToolBarAreaViewControllerBase::QMKToolBarAreaViewControllerBase(std::string interfaceName)
    : QMKAreaViewController(std::move(interfaceName)) {}

QMKToolBarAreaViewControllerBase::~QMKToolBarAreaViewControllerBase() = default;

std::shared_ptr<QMKToolBarAreaViewModel> QMKToolBarAreaViewControllerBase::toolBarArea() const {
    return std::dynamic_pointer_cast<QMKToolBarAreaViewModel>(representedObject());
}

std::vector<std::string_view> QMKToolBarAreaViewControllerBase::actionNames() {
    return AreaControls::names(toolBarActions());
}

bool QMKToolBarAreaViewControllerBase::performAction(std::string_view name) {
    return AreaControls::perform<QMKToolBarAreaViewModel>(*this, toolBarActions(), name);
}

void QMKToolBarAreaViewControllerBase::viewDidLoad() {
    // A repeated load would replace the binding and look up the button again, so it stops here.
    if (isSetupDone()) {
        return;
    }
    QMKAreaViewController::viewDidLoad();
    QWidget* root = view();
    scaleSelectButton_ = AreaControls::child<MQTToolPopUpButton>(root, "scaleSelectButton");
    if (scaleSelectButton_) {
        // The binding's callback holds a QPointer, which turns null when the button is destroyed,
        // so a late change is ignored.
        QPointer<MQTToolPopUpButton> target = scaleSelectButton_;
        displayString_ = std::make_unique<KeyPathBinding>(
            "displayPreviewScaleString", [target](const std::any& value) {
                if (target) {
                    target->setDisplayString(DialogWidgets::textOf(value));
                }
            });
        displayString_->setRoot(representedObject());
    }
}

void QMKToolBarAreaViewControllerBase::representedObjectDidChange() {
    // Before the view has loaded there is no binding; viewDidLoad then picks up the current object
    // itself.
    if (displayString_) {
        displayString_->setRoot(representedObject());
    }
}

} // namespace qmk::ui
