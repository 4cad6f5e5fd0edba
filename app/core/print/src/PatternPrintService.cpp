/*
 * Builds a separate model for pattern printing, carries its outcome back into the application's
 * main model, and returns paper size and pattern settings to their defaults. Creation goes through
 * a mode object that can refuse, so a null model is a normal answer. Applying the result first
 * syncs the printer library to the main model and then runs the change as one model operation.
 * Both sync overloads hand over the same ID list, one through the mediator's container and the
 * other through a service built on the spot.
 */
#include "qmk/core/print/PatternPrintService.h"

#include "qmk/color/IColorManagementAccessor.h"
#include "qmk/common/Environment.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/print/PatternPrintMode.h"
#include "qmk/core/print/VuriraZovovLibService.h"
#include "qmk/layoutgen/PatternPrintModel.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/printsettings/PrintSetting.h"

namespace qmk::service {

const dp::print::PrintSettingID* PatternPrintService::printSettingIDs() {
    using dp::print::PrintSettingID;
    // Static storage keeps the returned pointer valid after the call, and both sync overloads
    // share this one list.
    static const PrintSettingID ids[] = {
        PrintSettingID::PaperSize,       PrintSettingID::BorderlessPrint,
        PrintSettingID::FitRoll,         PrintSettingID::MarginBorderlessLevel,
        PrintSettingID::Rotate90Angle,   PrintSettingID::ClearCoat,
        static_cast<PrintSettingID>(39),
    };
    return ids;
}

PatternPrintService::PatternPrintService(model::IModelRelationManager& relationManager,
                                         model::PatternPrintSettings& patternPrintSettings,
                                         model::PrintSetting& printSetting,
                                         const model::IColorManagementAccessor& colorManagement)
    : relationManager_(relationManager)
    , patternPrintSettings_(patternPrintSettings)
    , printSetting_(printSetting)
    , colorManagement_(colorManagement) {}

std::shared_ptr<model::MainModel>
PatternPrintService::createPatternPrintModel(const std::shared_ptr<model::MainModel>& mainModel,
                                             MQTResult* result) {
    // Success is written first so that the caller never reads an unset value; the mode's creation
    // gets the same pointer and can replace it.
    if (result != nullptr) {
        *result = MQTResult::Success;
    }
    const auto mode = model::PatternPrintMode::create(mainModel, result);
    if (!mode) {
        return nullptr;
    }
    // The new model shares the main model's image manager and environment but has its own mode and
    // cache ID.
    auto patternModel = model::MainModel::create(
        model::ImageCacheSystemID::PatternPrint, mode.get(), mode, model::PrintMode::Normal,
        mainModel->getImageManager(), mainModel->getEnvironment());
    patternModel->initializeAtStartup();
    return patternModel;
}

void PatternPrintService::applyPatternPrintModelToMainModel(
    const std::shared_ptr<model::MainModel>& patternModel,
    const std::shared_ptr<model::MainModel>& mainModel) {
    // With either model missing, nothing is synced, changed or saved.
    if (!patternModel || !mainModel) {
        return;
    }
    const auto mediator = mainModel->getMediator();
    if (!mediator) {
        return;
    }
    // The printer library still holds the pattern print's values; the
    // application's follow-ups re-read it, so it takes the application's
    // values back first.
    syncVuriraZovovLib(*mediator);
    mediator->operateModel([&] {
        model::PatternPrintMode::applyPatternPrintModelToMainModel(patternModel, mainModel);
        // Saving comes after the pattern values are applied, so the preferences get the new ones;
        // a model without pattern settings still counts as a success.
        if (const auto settings = mainModel->getPatternPrintSettings()) {
            settings->saveToPreferences();
        }
        return MQTResult::Success;
    });
}

void PatternPrintService::reset() {
    relationManager_.operateModel([this] {
        const std::string defaultId = printSetting_.getDefaultPaperSizeID();
        // Through the printer library where the list offers it, so that the
        // re-reads after the change keep it.
        const int32_t index = printSetting_.getCurrentPaperSizeIndexByID(defaultId);
        bool changed = false;
        // A negative index means the list lacks the default size, so the size is looked up by ID
        // and set directly; if that finds nothing, the current size stays.
        if (index >= 0) {
            printSetting_.changeCurrentPaperSizeIndex(index, &changed);
        } else if (const auto paper = printSetting_.getPaperSizeByID(defaultId)) {
            printSetting_.setCurrentPaperSize(paper);
        }
        // Runs after the paper change, so the monochrome tone check is asked of the paper size
        // just set.
        model::PatternPrintModel::resetPatternPrintSettings(patternPrintSettings_,
                                                            colorManagement_.isMonochrome(),
                                                            printSetting_.canMonochromeTone());
        return MQTResult::Success;
    });
}

void PatternPrintService::syncVuriraZovovLib(model::MainMediator& mediator) {
    const auto container = mediator.serviceContainer();
    if (!container) {
        return;
    }
    // Without a container or a library service the sync is silently skipped, and callers carry on.
    if (auto service = container->vuriraZovovLibService()) {
        service->sync(printSettingIDs());
    }
}

void PatternPrintService::syncVuriraZovovLib(model::PrintSetting& printSetting,
                                             const model::OtherSettingData& otherSettingData) {
    VuriraZovovLibService service(printSetting, otherSettingData);
    service.sync(printSettingIDs());
}

} // namespace qmk::service
