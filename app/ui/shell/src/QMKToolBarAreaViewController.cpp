/*
 * Shows a tool bar's page count and page direction choices and tells whether each action is
 * enabled. Both viewDidLoad and representedObjectDidChange run the same two follow methods, so the
 * widgets and the view model may arrive in either order. The page count is refreshed by an
 * observer, and observed_ remembers which view model holds it. Enabled states come from a single
 * table that joins an action to its key and its getter.
 */
#include "qmk/ui/shell/QMKToolBarAreaViewController.h"

#include "AreaControls.h"

#include "qmk/ui/viewmodel/QMKToolBarAreaViewModel.h"
#include "qmk/ui/views/MQTPopUpMenuItemController.h"
#include "qmk/ui/views/MQTToolPopUpButton.h"

#include <utility>

namespace qmk::ui {

namespace {

using ToolBarFlag = const bool& (QMKToolBarAreaViewModelBase::*)() const;

struct ToolBarEnabling {
    std::string_view action;
    std::string_view key;
    ToolBarFlag flag;
};

const std::vector<ToolBarEnabling>& toolBarEnablings() {
    using VM = QMKToolBarAreaViewModelBase;
    // Built once and kept for the life of the program, so the returned reference stays valid; the
    // string views point to literals.
    static const std::vector<ToolBarEnabling> enablings = {
        {"pageAdd", "isPageAddEnable", &VM::isPageAddEnable},
        {"pageDelete", "isPageDeleteEnable", &VM::isPageDeleteEnable},
        {"zoomOut", "isZoomOutEnable", &VM::isZoomOutEnable},
        {"zoomIn", "isZoomInEnable", &VM::isZoomInEnable},
        {"gotoPreviousPage", "isGotoPreviousPageEnable", &VM::isGotoPreviousPageEnable},
        {"gotoNextPage", "isGotoNextPageEnable", &VM::isGotoNextPageEnable},
        {"autoArrangeSlots", "isAutoArrangeSlotEnable", &VM::isAutoArrangeSlotEnable},
    };
    return enablings;
}

} // namespace

QMKToolBarAreaViewController::QMKToolBarAreaViewController(std::string interfaceName)
    : QMKToolBarAreaViewControllerBase(std::move(interfaceName)) {}

QMKToolBarAreaViewController::~QMKToolBarAreaViewController() {
    if (const auto observed = observed_.lock()) {
        observed->removeObserver(*this, "displayPageString");
    }
}

std::shared_ptr<QMKToolBarAreaViewController>
QMKToolBarAreaViewController::create(QWidget* parent,
                                     const std::shared_ptr<QMKToolBarAreaViewModel>& viewModel) {
    auto controller = std::make_shared<QMKToolBarAreaViewController>();
    controller->setRepresentedObject(viewModel);
    installView(controller->view(), parent, false, false);
    return controller;
}

// Returns an empty view for an action that has no enabling key.
std::string_view QMKToolBarAreaViewController::enablingKey(std::string_view action) {
    for (const ToolBarEnabling& each : toolBarEnablings()) {
        if (each.action == action) {
            return each.key;
        }
    }
    return {};
}

bool QMKToolBarAreaViewController::validateMenuItem(std::string_view action) const {
    for (const ToolBarEnabling& each : toolBarEnablings()) {
        if (each.action == action) {
            const auto viewModel = toolBarArea();
            // An action in the table is disabled while there is no view model to ask.
            return viewModel && ((*viewModel).*each.flag)();
        }
    }
    // Actions without a table row, such as previewFit, count as enabled even without a view model.
    return true;
}

void QMKToolBarAreaViewController::viewDidLoad() {
    QMKToolBarAreaViewControllerBase::viewDidLoad();
    pageDirection_ = AreaControls::child<MQTToolPopUpButton>(view(), "pageDirectionPopUpButton");
    pageCount_ = AreaControls::child<QLabel>(view(), "pageCountLabel");
    // Both need the widgets found above; run earlier, they find none and leave nothing set up in
    // the view.
    followPageDirection();
    followPageCount();
}

void QMKToolBarAreaViewController::representedObjectDidChange() {
    QMKToolBarAreaViewControllerBase::representedObjectDidChange();
    followPageDirection();
    followPageCount();
}

void QMKToolBarAreaViewController::followPageCount() {
    const auto viewModel = toolBarArea();
    // The observer is moved only when the view model differs, so running this again for the same
    // one does not register twice. The text is refreshed in either case.
    if (observed_.lock() != viewModel) {
        if (const auto observed = observed_.lock()) {
            observed->removeObserver(*this, "displayPageString");
        }
        observed_ = viewModel;
        if (viewModel) {
            viewModel->addObserver(*this, "displayPageString");
        }
    }
    showPageCount();
}

void QMKToolBarAreaViewController::showPageCount() {
    if (!pageCount_) {
        return;
    }
    const auto viewModel = observed_.lock();
    // The string is optional; without it, or without a view model, the label is emptied so that no
    // old count remains.
    pageCount_->setText(viewModel && viewModel->displayPageString()
                            ? QString::fromStdString(*viewModel->displayPageString())
                            : QString());
}

void QMKToolBarAreaViewController::valueDidChange(QMKObjectViewModel& viewModel,
                                                  std::string_view key) {
    static_cast<void>(viewModel);
    if (key == "displayPageString") {
        showPageCount();
    }
}

void QMKToolBarAreaViewController::followPageDirection() {
    // The item controllers tied to the previous view model go first, which also leaves none behind
    // when the new object is null.
    pageDirectionItems_.clear();
    const auto viewModel = representedObject();
    if (!pageDirection_ || !viewModel) {
        return;
    }
    // The menu's entries are addressed by position: 0 is the standing direction, 1 the lying one.
    pageDirectionItems_.push_back(std::make_unique<MQTPopUpMenuItemController>(
        pageDirection_.data(), 0, viewModel, "pageDirectionStandImageName",
        "pageDirectionStandToolTip"));
    pageDirectionItems_.push_back(std::make_unique<MQTPopUpMenuItemController>(
        pageDirection_.data(), 1, viewModel, "pageDirectionLiedImageName",
        "pageDirectionLiedToolTip"));
}

} // namespace qmk::ui
