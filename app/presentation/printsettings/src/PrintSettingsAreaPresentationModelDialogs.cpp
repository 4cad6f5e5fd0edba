// The print settings area's dialogs: the paper size setting, roll paper
// option and CRP setting windows it opens and answers.

#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/print/PrintSettingOperationService.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/imagemodel/ImageErrorHandler.h"
#include "qmk/presentation/printsettings/CRPSettingWindowPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeSettingWidowType.h"
#include "qmk/presentation/printsettings/PaperSizeSettingWindowPresentationModel.h"

namespace qmk::view_model {

// Opens the paper size window only while a mediator is bound, because the window takes its sizes
// through it.
void PrintSettingsAreaPresentationModel::onShowPaperSizeSettingWindow() {
    const auto mediator = getMediator();
    if (!mediator) {
        return;
    }
    auto window =
        PaperSizeSettingWindowPresentationModel::create(this, PaperSizeSettingWidowType::PaperSize);
    // The sizes are filled in before the window is set on the area, so whoever reacts to the new
    // window finds it complete.
    window->initPaperSizes(mediator, getPrintSettingAccessor());
    setPaperSizeSettingWindow(window);
}

void PrintSettingsAreaPresentationModel::onClosePaperSizeSettingWindow() {
    setPaperSizeSettingWindow(nullptr);
}

void PrintSettingsAreaPresentationModel::onOpenCrpSettingWindow() {
    const auto crp = getCrpMediator();
    const auto mainModel = getModel();
    if (!crp || !mainModel) {
        return;
    }
    // The creator receives the image manager as a raw pointer and so has no share in owning it:
    // the manager has to outlive the creator that the window is given.
    auto creator = std::make_shared<model::ImageDataCreator>(
        mainModel->getImageManager().get(), mainModel->createImageAdjustSetting(),
        mainModel->getImageRoot(), mainModel->getErrorHandler(),
        mainModel->getImageDataCreatorDelegate());
    auto window = CRPSettingWindowPresentationModel::create(
        this, mainModel->getImageCacheSystemID(), crp->createCRPSettingDatas(), creator);
    // Creation may yield no window. The method then leaves before the screen is recorded, so only
    // windows that really open are counted.
    if (!window) {
        return;
    }
    common::GAManager::instance().recordScreenInfo("CRP_Setting");
    setCrpSettingWindow(window);
}

void PrintSettingsAreaPresentationModel::onCloseCrpSettingWindow() {
    const auto window = getCrpSettingWindow();
    // The edited settings are handed to the service only if the window reports success; closing it
    // any other way discards them.
    if (window && window->getIsSuccess()) {
        if (const auto service = getPrintSettingOperationService()) {
            service->updateCRPSettingDatas(getCrpMediator(), window->getSettingDatas());
        }
    }
    // This comes last, after the settings have been read from the window, and runs in every case
    // so that the window is closed even when nothing was applied.
    setCrpSettingWindow(nullptr);
}

} // namespace qmk::view_model
