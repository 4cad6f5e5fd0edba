/*
 * Drives the gallery-wrap frame settings page: it finds the page's controls, follows three view
 * model properties and turns them into split icons and enabled or disabled pickers. viewDidLoad
 * collects the controls and ends in representedObjectDidChange, which hands the current view model
 * to the formatters and steppers and registers the observers afresh. From then on a change of an
 * observed key arrives in valueDidChange and redraws the page through updateViews. The observed
 * view model is held weakly beside its raw address, so this controller does not keep it alive and
 * can still tell its notifications from others.
 */
#include "qmk/ui/shell/QMKGWFrameSettingsAreaViewController.h"

#include "AreaControls.h"
#include "NumberFormatterDecimals.h"

#include "qmk/ui/shell/MQTStepperController.h"
#include "qmk/ui/viewmodel/QMKGWFrameSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameThicknessInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageSplitInfoViewModel.h"
#include "qmk/ui/views/MQTItemChangedActionPopUpButton.h"
#include "qmk/ui/views/MQTNumberFormatter.h"
#include "qmk/ui/views/MQTSkinImages.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QPixmap>

#include <array>
#include <cstdint>

namespace qmk::ui {

namespace {

// Registration, removal and the filter in valueDidChange walk this one list, so a key added here
// is observed, released and acted on together. updateViews must then read the new property.
constexpr std::array<const char*, 3> kObservedKeys = {"imageSplits", "currentFrameThickness",
                                                      "isUsingFoldingAmount"};

} // namespace

QMKGWFrameSettingsAreaViewController::QMKGWFrameSettingsAreaViewController(
    std::string interfaceName)
    : QMKGWFrameSettingsAreaViewControllerBase(std::move(interfaceName))
    , formatters_(std::make_unique<NumberFormatterDecimals>()) {}

QMKGWFrameSettingsAreaViewController::~QMKGWFrameSettingsAreaViewController() {
    // The observers were registered with *this, so they are withdrawn while the controller is
    // still whole. The formatters go next, before the other members and the base class are
    // destroyed.
    stopObserving();
    formatters_.reset();
}

std::shared_ptr<QMKGWFrameSettingsAreaViewController> QMKGWFrameSettingsAreaViewController::create(
    QWidget* parent, const std::shared_ptr<QMKGWFrameSettingsAreaViewModel>& viewModel) {
    // viewDidLoad calls shared_from_this, so a shared_ptr must already own the controller when its
    // view loads; otherwise std::bad_weak_ptr is thrown.
    auto controller = std::make_shared<QMKGWFrameSettingsAreaViewController>();
    controller->setRepresentedObject(viewModel);
    installView(controller->view(), parent, false, false);
    return controller;
}

void QMKGWFrameSettingsAreaViewController::setUpNumberFormatter(MQTNumberFormatter* formatter) {
    formatters_->follow(formatter, gwFrameSettingsArea());
}

void QMKGWFrameSettingsAreaViewController::terminateNumberFormatter(MQTNumberFormatter* formatter) {
    formatters_->stop(formatter);
}

void QMKGWFrameSettingsAreaViewController::viewDidLoad() {
    QMKGWFrameSettingsAreaViewControllerBase::viewDidLoad();
    QWidget* root = view();
    frameThicknessFormatter_ =
        AreaControls::child<MQTNumberFormatter>(root, "frameThicknessFormatter");
    foldingFormatter_ = AreaControls::child<MQTNumberFormatter>(root, "foldingFormatter");
    imageSplitListPopupButton_ =
        AreaControls::child<MQTItemChangedActionPopUpButton>(root, "imageSplitListPopupButton");
    frameThicknessPickerMediator_ =
        AreaControls::child<MQTStepperController>(root, "frameThicknessPickerMediator");
    foldingPickerMediator_ =
        AreaControls::child<MQTStepperController>(root, "foldingPickerMediator");
    // All steppers are kept, the two named ones included, because each needs the view model as its
    // object controller. The named pointers serve only to enable or disable.
    for (MQTStepperController* stepper : AreaControls::children<MQTStepperController>(root)) {
        steppers_.emplace_back(stepper);
    }
    // The pop-up's items come from its own binding, before or after the
    // change this controller hears: the icons follow each item added.
    if (imageSplitListPopupButton_) {
        connect(imageSplitListPopupButton_->model(), &QAbstractItemModel::rowsInserted, this,
                [this] {
                    // Rows can arrive before a view model is observed or after it has gone; the
                    // lock then gives null and the icons are left alone.
                    if (const auto area = observed_.lock()) {
                        updateImageSplitListPopupButton(imageSplitListPopupButton_,
                                                        area->imageSplits());
                    }
                });
    }
    setUpNumberFormatter(frameThicknessFormatter_);
    setUpNumberFormatter(foldingFormatter_);
    AreaControls::setCountDelegate(
        root, std::dynamic_pointer_cast<QMKGWFrameSettingsAreaViewController>(shared_from_this()));
    // A view model set before the view loaded could not reach these controls, so it is applied
    // again now that they are known.
    representedObjectDidChange();
}

void QMKGWFrameSettingsAreaViewController::representedObjectDidChange() {
    // Only a gallery-wrap frame settings view model is followed.
    const auto area = gwFrameSettingsArea();
    // An object of another type gives null here, and the null is passed on too, so that formatters
    // and steppers do not stay with the previous view model.
    formatters_->setRoot(area);
    for (const auto& stepper : steppers_) {
        if (stepper) {
            stepper->setObjectController(area);
        }
    }
    observeArea();
}

void QMKGWFrameSettingsAreaViewController::stopObserving() {
    // An expired view model gives null from the lock and needs no removal. The raw address is only
    // compared, never dereferenced.
    if (const auto held = observed_.lock(); held && held.get() == observedAddress_) {
        for (const char* key : kObservedKeys) {
            held->removeObserver(*this, key);
        }
    }
    observed_.reset();
    // With a null address valueDidChange turns away every notification until observeArea stores a
    // new one.
    observedAddress_ = nullptr;
}

void QMKGWFrameSettingsAreaViewController::observeArea() {
    // Stopping first keeps the registrations single when the same view model is observed again,
    // and leaves nothing observed if the new object is of another type.
    stopObserving();
    const auto area = gwFrameSettingsArea();
    if (!area) {
        return;
    }
    observed_ = area;
    observedAddress_ = area.get();
    for (const char* key : kObservedKeys) {
        area->addObserver(*this, key);
    }
    // The page is drawn from the present values at once instead of waiting for the first change.
    updateViews(area);
}

void QMKGWFrameSettingsAreaViewController::updateViews(
    const std::shared_ptr<QMKGWFrameSettingsAreaViewModel>& viewModel) {
    if (!viewModel) {
        return;
    }
    updateImageSplitListPopupButton(imageSplitListPopupButton_, viewModel->imageSplits());
    if (frameThicknessPickerMediator_) {
        const auto thickness = viewModel->currentFrameThickness();
        // Only a custom thickness can be stepped; with no current thickness the picker is disabled
        // as well.
        frameThicknessPickerMediator_->setEnabled(thickness && thickness->isCustom());
    }
    if (foldingPickerMediator_) {
        foldingPickerMediator_->setEnabled(viewModel->isUsingFoldingAmount());
    }
}

void QMKGWFrameSettingsAreaViewController::updateImageSplitListPopupButton(
    MQTItemChangedActionPopUpButton* popUp,
    const std::optional<std::vector<std::shared_ptr<QMKGWImageSplitInfoViewModel>>>& viewModels) {
    if (!popUp) {
        return;
    }
    for (int index = 0; index < popUp->count(); ++index) {
        const auto at = static_cast<size_t>(index);
        // The loop follows the pop-up's items, not the splits, because the two lists can differ in
        // length for a while. With 5 items and 3 splits, indexes 3 and 4 get a null split and so
        // an empty icon.
        const auto split = viewModels && at < viewModels->size() ? (*viewModels)[at] : nullptr;
        const auto name = split ? split->iconName() : std::nullopt;
        const QImage image =
            name && !name->empty() ? MQTNamedImage(QString::fromStdString(*name)) : QImage();
        // The empty icon is set on purpose: it clears a picture left from an earlier list when the
        // split, its name or the image is absent.
        popUp->setItemIcon(index, image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    }
}

void QMKGWFrameSettingsAreaViewController::valueDidChange(QMKObjectViewModel& viewModel,
                                                          std::string_view key) {
    if (&viewModel != observedAddress_) {
        return;
    }
    for (const char* observed : kObservedKeys) {
        if (key == observed) {
            // One changed key refreshes all three parts, as updateViews reads everything again. If
            // the view model has expired, it receives null and returns.
            updateViews(observed_.lock());
            return;
        }
    }
}

void QMKGWFrameSettingsAreaViewController::countStart(QWidget* control) {
    // The control does not matter: any counting control on this page opens the same continuous
    // change, which countEnd closes.
    static_cast<void>(control);
    performAction("startChangeFrameSettingContinuous");
}

void QMKGWFrameSettingsAreaViewController::countEnd(QWidget* control) {
    static_cast<void>(control);
    performAction("endChangeFrameSettingContinuous");
}

} // namespace qmk::ui
