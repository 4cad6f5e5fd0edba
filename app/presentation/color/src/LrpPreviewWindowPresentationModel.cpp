/*
 * Shows the normal, middle and high LRP images side by side and counts as loaded once all three
 * have arrived. create() asks for consent before building the window, then requests the images
 * together, and each arriving image runs checkImages().
 */
#include "qmk/presentation/color/LrpPreviewWindowPresentationModel.h"

#include "qmk/presentation/framework/ResultMessageAction.h"

namespace qmk::view_model {

void LrpPreviewWindowPresentationModel::getImages() {
    if (const auto setting = getModel()) {
        setting->getImages();
    }
}

std::shared_ptr<LrpPreviewWindowPresentationModel>
LrpPreviewWindowPresentationModel::create(VisualPresentationModel* parent,
                                          const std::shared_ptr<model::LRPImageSetting>& setting) {
    if (ResultMessageAction::showErrorMessageIfNecessary(parent, MQTResult::FetchImagesQuestion) !=
        ResultMessageAction::Result::OK) {
        return nullptr;
    }
    auto window = qmk::createInstance<LrpPreviewWindowPresentationModel,
                                      LrpPreviewWindowPresentationModelBase>(parent);
    window->setModel(setting);
    window->getImages();
    return window;
}

void LrpPreviewWindowPresentationModel::checkImages() {
    // The images may arrive in any order, so each arrival tests all three. With two present the
    // window is still loading.
    if (getNormalImage() && getMiddleImage() && getHighImage()) {
        setIsLoadedImage(true);
    }
}

void LrpPreviewWindowPresentationModel::onNormalImageChanged() {
    checkImages();
}

void LrpPreviewWindowPresentationModel::onMiddleImageChanged() {
    checkImages();
}

void LrpPreviewWindowPresentationModel::onHighImageChanged() {
    checkImages();
}

// The loaded flag has to fall with the images, since stopCreateImage() does nothing while it is
// set.
void LrpPreviewWindowPresentationModel::removeAllImages() {
    setNormalImage(nullptr);
    setMiddleImage(nullptr);
    setHighImage(nullptr);
    setIsLoadedImage(false);
}

void LrpPreviewWindowPresentationModel::stopCreateImage() {
    if (getIsLoadedImage()) {
        return;
    }
    if (const auto setting = getModel()) {
        setting->stopCreateImage();
    }
}

void LrpPreviewWindowPresentationModel::onClosingWindow() {
    stopCreateImage();
    close();
}

bool LrpPreviewWindowPresentationModel::onWindowClose() {
    stopCreateImage();
    return false;
}

void LrpPreviewWindowPresentationModel::onSystemDidChangeMonitorProfile() {
    if (const auto setting = getModel()) {
        // Old images go first. Otherwise the first new one would complete the set together with
        // two outdated ones.
        removeAllImages();
        setting->cancelCreateImage();
        getImages();
    }
}

} // namespace qmk::view_model
