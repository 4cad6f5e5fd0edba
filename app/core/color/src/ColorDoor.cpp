/*
 * Gives callers one function for each colour service or colour change of a document, so that they
 * need not deal with its containers themselves. The first functions ask the mediator for one of
 * its two containers and return what that container hands out. The others forward to the mediator,
 * which does the work and decides the result. Nothing is kept here between calls.
 */
#include "qmk/core/color/ColorDoor.h"

#include "qmk/core/color/ColorManagementSettingOperationService.h"
#include "qmk/core/color/ColorManagementUpdateService.h"
#include "qmk/core/color/CorrectionSetingsUpdateService.h"
#include "qmk/core/color/CorrectionSettingOperationService.h"
#include "qmk/core/color/ToolBarOperationService.h"
#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"

namespace qmk::door {

std::unique_ptr<service::CorrectionSetingsUpdateService>
correctionSetingsUpdateService(const model::MainMediator& document) {
    // The container is held in a local, so the test and the call use the same one. A null result
    // means either no container or a container that makes no such service, so callers must test
    // for it.
    const auto services = document.serviceContainer();
    return services ? services->correctionSetingsUpdateService() : nullptr;
}

std::unique_ptr<service::ColorManagementUpdateService>
colorManagementUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->colorManagementUpdateService() : nullptr;
}

std::unique_ptr<application_service::CorrectionSettingOperationService>
correctionSettingOperationService(const model::MainMediator& document) {
    // This function and the two below use the application service container, whose colour services
    // work together with the undo history; the two above use the plain service container.
    const auto services = document.applicationServiceContainer();
    return services ? services->correctionSettingOperationService() : nullptr;
}

std::unique_ptr<application_service::ToolBarOperationService>
toolBarOperationService(const model::MainMediator& document) {
    const auto services = document.applicationServiceContainer();
    return services ? services->toolBarOperationService() : nullptr;
}

std::unique_ptr<application_service::ColorManagementSettingOperationService>
colorManagementSettingOperationService(const model::MainMediator& document) {
    const auto services = document.applicationServiceContainer();
    return services ? services->colorManagementSettingOperationService() : nullptr;
}

// Returns a plain pointer where the functions above hand over ownership: the caller borrows the
// modifier, must not delete it, and nothing here keeps it alive after the return.
model::IColorManagementModifier* colorManagementModifier(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->colorManagementModifier() : nullptr;
}

void changeCurrentColorMode(model::MainMediator& document,
                            const std::shared_ptr<model::ColorMode>& mode) {
    document.changeCurrentColorMode(mode);
}

void changeCurrentProfileIndex(model::MainMediator& document, int32_t index) {
    document.changeCurrentProfileIndex(index);
}

void updatePrinterProfiles(model::MainMediator& document) {
    document.updatePrinterProfilesOfColorManagement();
}

void changeCurrentToneCurveChannelID(model::MainMediator& document,
                                     model::ToneCurveChannelID channel) {
    document.changeCurrentToneCurveChannelID(channel);
}

void updateIsHRP(model::MainMediator& document, bool hrp, bool lrp) {
    document.updateIsHRP(hrp, lrp);
}

void updateCorrectionData(model::MainMediator& document,
                          const std::shared_ptr<model::CorrectionImageSetting>& setting) {
    document.updateCorrectionData(setting);
}

// The mediator's result is passed on unchanged, so the caller can tell a file that failed to load
// from one that was taken over.
MQTResult loadFromToneCurveFile(model::MainMediator& document, const std::string& path) {
    return document.loadFromToneCurveFile(path);
}

MQTResult saveToToneCurveFile(const model::MainMediator& document, const std::string& path) {
    return document.saveToToneCurveFile(path);
}

void resetToneCurves(model::MainMediator& document) {
    document.resetToneCurves();
}

} // namespace qmk::door
