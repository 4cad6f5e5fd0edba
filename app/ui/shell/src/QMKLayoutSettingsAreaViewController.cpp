/*
 * Drives the layout settings page: it connects number formatters and steppers to the view model
 * and enables the left and top position controls as the current margin alignment allows.
 * viewDidLoad finds the controls and then runs representedObjectDidChange, which passes the object
 * on and starts observing. Later changes of the alignment come through valueDidChange to
 * updateMarginAlignment. Counting in a control is bracketed by start and end commands, chosen by
 * the control's identifier.
 */
#include "qmk/ui/shell/QMKLayoutSettingsAreaViewController.h"

#include "AreaControls.h"
#include "NumberFormatterDecimals.h"

#include "qmk/ui/shell/MQTStepperController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginAlignmentViewModel.h"
#include "qmk/ui/views/MQTNumberFormatter.h"
#include "qmk/ui/views/MQTSlider.h"

#include <QLineEdit>

#include <cstdint>

namespace qmk::ui {

// These are object names in the page, looked up one by one in viewDidLoad. The second eight repeat
// the first eight with a "spin" prefix. The array size is part of the return type, so adding a
// name means changing the 16 here and in the declaration.
const std::array<const char*, 16>& QMKLayoutSettingsAreaViewController::formatterNames() {
    static const std::array<const char*, 16> names = {
        "imageRectLeftFormatter",        "imageRectTopFormatter",
        "imageRectWidthFormatter",       "imageRectHeightFormatter",
        "imageMarginLeftFormatter",      "imageMarginTopFormatter",
        "imageMarginRightFormatter",     "imageMarginBottomFormatter",
        "spinImageRectLeftFormatter",    "spinImageRectTopFormatter",
        "spinImageRectWidthFormatter",   "spinImageRectHeightFormatter",
        "spinImageMarginLeftFormatter",  "spinImageMarginTopFormatter",
        "spinImageMarginRightFormatter", "spinImageMarginBottomFormatter",
    };
    return names;
}

QMKLayoutSettingsAreaViewController::QMKLayoutSettingsAreaViewController()
    : formatters_(std::make_unique<NumberFormatterDecimals>()) {}

QMKLayoutSettingsAreaViewController::~QMKLayoutSettingsAreaViewController() {
    // The observer is withdrawn before the controller goes, or the view model would be left with a
    // reference to a destroyed object. If the view model went first, the lock is null and there is
    // nothing to withdraw.
    if (const auto held = observed_.lock(); held && held.get() == observedAddress_) {
        held->removeObserver(*this, "currentMarginAlignment");
    }
    formatters_.reset();
}

std::shared_ptr<QMKLayoutSettingsAreaViewController> QMKLayoutSettingsAreaViewController::create(
    QWidget* parent, const std::shared_ptr<QMKLayoutSettingsAreaViewModel>& viewModel) {
    auto controller = std::make_shared<QMKLayoutSettingsAreaViewController>();
    // The view model is set before the view is asked for, so a view that loads at that point finds
    // it when viewDidLoad ends.
    controller->setRepresentedObject(viewModel);
    installView(controller->view(), parent, false, false);
    return controller;
}

MQTNumberFormatter* QMKLayoutSettingsAreaViewController::formatter(const char* name) const {
    // view() is not const, so this const lookup has to cast the qualifier away to reach the root
    // widget.
    QWidget* root = const_cast<QMKLayoutSettingsAreaViewController*>(this)->view();
    return AreaControls::child<MQTNumberFormatter>(root, name);
}

void QMKLayoutSettingsAreaViewController::setUpNumberFormatter(MQTNumberFormatter* formatter) {
    formatters_->follow(formatter, representedObject());
}

void QMKLayoutSettingsAreaViewController::terminateNumberFormatter(MQTNumberFormatter* formatter) {
    formatters_->stop(formatter);
}

void QMKLayoutSettingsAreaViewController::viewDidLoad() {
    QMKLayoutSettingsAreaViewControllerBase::viewDidLoad();
    QWidget* root = view();
    imageRectLeftSlider_ = AreaControls::child<MQTSlider>(root, "imageRectLeftSlider");
    imageRectTopSlider_ = AreaControls::child<MQTSlider>(root, "imageRectTopSlider");
    imageRectLeftTextField_ = UiFactory::outlet<QLineEdit>(root, "imageRectLeftTextField");
    imageRectTopTextField_ = UiFactory::outlet<QLineEdit>(root, "imageRectTopTextField");
    spinImageLeftStepper_ = AreaControls::child<MQTStepperController>(root, "spinImageLeftStepper");
    spinImageTopStepper_ = AreaControls::child<MQTStepperController>(root, "spinImageTopStepper");
    // The left and top steppers found above are in this list too: here they receive the view
    // model, there they are enabled or disabled.
    for (MQTStepperController* stepper : AreaControls::children<MQTStepperController>(root)) {
        steppers_.emplace_back(stepper);
    }
    for (const char* name : formatterNames()) {
        setUpNumberFormatter(formatter(name));
    }
    AreaControls::setCountDelegate(
        root, std::dynamic_pointer_cast<QMKLayoutSettingsAreaViewController>(shared_from_this()));
    representedObjectDidChange();
}

void QMKLayoutSettingsAreaViewController::representedObjectDidChange() {
    // The object is passed on without a cast, so formatters and steppers receive it whatever its
    // type. Only observeArea insists on a layout settings view model.
    const auto viewModel = representedObject();
    formatters_->setRoot(viewModel);
    for (const auto& stepper : steppers_) {
        if (stepper) {
            stepper->setObjectController(viewModel);
        }
    }
    observeArea();
}

void QMKLayoutSettingsAreaViewController::observeArea() {
    if (const auto held = observed_.lock(); held && held.get() == observedAddress_) {
        held->removeObserver(*this, "currentMarginAlignment");
    }
    // Both are cleared before the new object is examined, so the early return leaves nothing
    // observed and no old address that could still match.
    observed_.reset();
    observedAddress_ = nullptr;
    const auto area = layoutSettingsArea();
    if (!area) {
        return;
    }
    observed_ = area;
    observedAddress_ = area.get();
    area->addObserver(*this, "currentMarginAlignment");
    // The alignment already in force is applied now, without waiting for it to change.
    updateMarginAlignment();
}

void QMKLayoutSettingsAreaViewController::updateMarginAlignment() {
    const auto area = observed_.lock();
    const auto alignment = area ? area->currentMarginAlignment() : nullptr;
    // Without an alignment the controls keep the enabled state they had.
    if (!alignment) {
        return;
    }
    // Slider, text field and stepper edit the same value, so they are switched together. With left
    // false and top true, the three left controls are disabled and the three top ones stay usable.
    const bool left = alignment->isEnableChangeImageRectLeft();
    const bool top = alignment->isEnableChangeImageRectTop();
    if (imageRectLeftSlider_) {
        imageRectLeftSlider_->setEnabled(left);
    }
    if (imageRectLeftTextField_) {
        imageRectLeftTextField_->setEnabled(left);
    }
    if (spinImageLeftStepper_) {
        spinImageLeftStepper_->setEnabled(left);
    }
    if (imageRectTopSlider_) {
        imageRectTopSlider_->setEnabled(top);
    }
    if (imageRectTopTextField_) {
        imageRectTopTextField_->setEnabled(top);
    }
    if (spinImageTopStepper_) {
        spinImageTopStepper_->setEnabled(top);
    }
}

void QMKLayoutSettingsAreaViewController::valueDidChange(QMKObjectViewModel& viewModel,
                                                         std::string_view key) {
    // The address is compared first, so that a notification from a view model followed earlier
    // does not redraw the page.
    if (&viewModel == observedAddress_ && key == "currentMarginAlignment") {
        updateMarginAlignment();
    }
}

void QMKLayoutSettingsAreaViewController::countStart(QWidget* control) {
    // The group is chosen by a case-sensitive prefix: "ImageSlotSizeLeft" would start a size
    // change and "ImageSlotMarginLeft" a margin change. Any other identifier starts nothing.
    const QString identifier = AreaControls::identifierOf(control);
    if (identifier.startsWith(QLatin1String("ImageSlotSize"))) {
        performAction("startChangeCurrentImageSlotSizeContinuous");
    } else if (identifier.startsWith(QLatin1String("ImageSlotMargin"))) {
        performAction("startChangeCurrentImageSlotMarginContinuous");
    }
}

void QMKLayoutSettingsAreaViewController::countEnd(QWidget* control) {
    // The prefixes must stay the same as in countStart, or a change begun for one group would not
    // be ended for it.
    const QString identifier = AreaControls::identifierOf(control);
    if (identifier.startsWith(QLatin1String("ImageSlotSize"))) {
        performAction("endChangeCurrentImageSlotSizeContinuous");
    } else if (identifier.startsWith(QLatin1String("ImageSlotMargin"))) {
        performAction("endChangeCurrentImageSlotMarginContinuous");
    }
}

} // namespace qmk::ui
