/*
 * Shows one image with or without HRP and fetches each version when it is first needed. create()
 * asks for consent, sets the starting version and then raises ready_, which switches
 * setFromObserverIsHRP() from plain storing to checking and fetching. A finished load reaches the
 * view through onIsLoadedImageChanged().
 */
#include "qmk/presentation/color/HrpPreviewWindowPresentationModel.h"

#include "qmk/presentation/framework/ResultMessageAction.h"

namespace qmk::view_model {

void HrpPreviewWindowPresentationModel::getImage(bool isHRP) {
    if (const auto setting = getModel()) {
        setting->getImage(isHRP);
    }
}

std::shared_ptr<HrpPreviewWindowPresentationModel>
HrpPreviewWindowPresentationModel::create(VisualPresentationModel* parent, bool isHRP,
                                          const std::shared_ptr<model::HRPImageSetting>& setting) {
    auto window = qmk::createInstance<HrpPreviewWindowPresentationModel,
                                      HrpPreviewWindowPresentationModelBase>(parent);
    // Anything but OK yields null, and the window just built is dropped before it has a setting or
    // has requested an image.
    if (ResultMessageAction::showErrorMessageIfNecessary(parent, MQTResult::FetchImagesQuestion) !=
        ResultMessageAction::Result::OK) {
        return nullptr;
    }
    window->setModel(setting);
    window->setIsHRP(isHRP);
    // Raised after setIsHRP(), so that the starting value is stored without a second question. The
    // first fetch follows below.
    window->ready_ = true;
    window->getImage(window->getIsHRP());
    return window;
}

void HrpPreviewWindowPresentationModel::setFromObserverIsHRP(bool value,
                                                             model::Observer* originator,
                                                             bool notifyView) {
    if (!ready_) {
        HrpPreviewWindowPresentationModelBase::setFromObserverIsHRP(value, originator, true);
        return;
    }
    // A version that is already loaded is swapped in without a question or a fetch.
    if (checkImage(value)) {
        setCurrentImage(value ? getHrpImage() : getNormalImage());
        HrpPreviewWindowPresentationModelBase::setFromObserverIsHRP(value, originator, notifyView);
        return;
    }
    if (ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::FetchImagesQuestion) ==
        ResultMessageAction::Result::Cancel) {
        // The new value is not stored, but the view may already show it. onUpdateCheck() later
        // announces the unchanged value to bring the view back.
        refusalPending_ = true;
        return;
    }
    HrpPreviewWindowPresentationModelBase::setFromObserverIsHRP(value, originator, notifyView);
    getImage(value);
}

bool HrpPreviewWindowPresentationModel::checkImage(bool isHRP) const {
    return (isHRP ? getHrpImage() : getNormalImage()) != nullptr;
}

void HrpPreviewWindowPresentationModel::updateCurrentImage(bool isHRP) {
    setCurrentImage(isHRP ? getHrpImage() : getNormalImage());
}

void HrpPreviewWindowPresentationModel::onIsLoadedImageChanged() {
    if (getIsLoadedImage()) {
        updateCurrentImage(getIsHRP());
    }
}

void HrpPreviewWindowPresentationModel::onUpdateCheck() {
    if (refusalPending_) {
        notifyForViewModelIsHRPChanged(true);
        refusalPending_ = false;
    }
}

void HrpPreviewWindowPresentationModel::stopCreateImage() {
    // A finished load leaves nothing to stop.
    if (getIsLoadedImage()) {
        return;
    }
    if (const auto setting = getModel()) {
        setting->stopCreateImage();
    }
}

void HrpPreviewWindowPresentationModel::onClosingWindow() {
    stopCreateImage();
    close();
}

bool HrpPreviewWindowPresentationModel::onWindowClose() {
    stopCreateImage();
    return false;
}

void HrpPreviewWindowPresentationModel::onSystemDidChangeMonitorProfile() {
    if (const auto setting = getModel()) {
        // Work under the old profile is cancelled before the current version is requested again.
        setting->cancelCreateImage();
        getImage(getIsHRP());
    }
}

} // namespace qmk::view_model
