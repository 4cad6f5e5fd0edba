/*
 * Holds what the preview area needs for its information strip: typed access to the view model, and
 * a controller for the strip that follows the "informationArea" key. viewDidLoad creates the
 * strip's controller, roots the binding and installs the view, once. Later changes of the
 * represented object only move the binding to the new root.
 */
#include "qmk/ui/shell/QMKPreviewAreaViewControllerBase.h"

#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationAreaViewModel.h"

#include <any>

namespace qmk::ui {

QMKPreviewAreaViewControllerBase::QMKPreviewAreaViewControllerBase()
    : QMKViewController("PreviewArea")
    , informationArea_("informationArea", [this](const std::any& value) {
        if (!informationAreaViewController_) {
            return;
        }
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an
        // empty or foreign value clears the strip.
        const auto* area =
            std::any_cast<std::shared_ptr<QMKPreviewInformationAreaViewModel>>(&value);
        informationAreaViewController_->setRepresentedObject(area ? *area : nullptr);
    }) {}

QMKPreviewAreaViewControllerBase::~QMKPreviewAreaViewControllerBase() {
    // The strip lets go of its view model before its controller goes.
    informationArea_.setRoot(nullptr);
}

std::shared_ptr<QMKPreviewAreaViewModel> QMKPreviewAreaViewControllerBase::previewArea() const {
    return std::dynamic_pointer_cast<QMKPreviewAreaViewModel>(representedObject());
}

void QMKPreviewAreaViewControllerBase::viewDidLoad() {
    if (isSetupDone_) {
        return;
    }
    isSetupDone_ = true;
    informationAreaViewController_ = std::make_shared<QMKViewController>("PreviewInformationArea");
    // The controller has to exist by now: the binding's callback drops a value that arrives
    // without one.
    informationArea_.setRoot(representedObject());
    QWidget* container = UiFactory::outlet<QWidget>(view(), "informationAreaView");
    QWidget* strip = informationAreaViewController_->view();
    if (container && strip) {
        QMKViewController::installView(strip, container, false, false);
    }
}

void QMKPreviewAreaViewControllerBase::representedObjectDidChange() {
    // A change before the load needs no handling, since viewDidLoad reads the represented object
    // itself.
    if (isSetupDone_) {
        informationArea_.setRoot(representedObject());
    }
}

} // namespace qmk::ui
