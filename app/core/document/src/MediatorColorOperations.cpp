/*
 * Carries out changes to colour mode, profile, tone curves, HRP processing and image corrections
 * on the models held by the shared context. Most changes pass through runClearingColorHistory(),
 * which prefers the undo history service and falls back on the relation manager. Tone-curve
 * loading and resetting add a second layer that pauses the tone-curve watch around the change.
 * Work on dependent models goes through the updater and the image operations. Models and services
 * are tested before use, so a change without its model does nothing or answers with an error code.
 */
#include "MediatorColorOperations.h"

#include "qmk/analytics/GABuildTimer.h"
#include "qmk/analytics/GAVocabulary.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/color/ColorMode.h"
#include "qmk/color/CorrectionImageSetting.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/core/color/ColorManagementSettingOperationService.h"
#include "qmk/core/color/ColorManagementUpdateService.h"
#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MediatorImageOperations.h"
#include "qmk/core/document/ModelRelationUpdater.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/document/ToneCurveWatch.h"
#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"

namespace qmk::model {

namespace {

// The operation, then the undo history emptied whatever it gave; the
// operation alone as a model operation without an undo history.
MQTResult runClearingColorHistory(const MediatorContext& context, const ModelOperation& operation) {
    // Without a container there is no history service either, so both cases take the fallback
    // below.
    auto history = context.container ? context.container->operationHistoryService() : nullptr;
    if (history) {
        return history->operateWithClearAllHistories(operation);
    }
    // With neither a history nor a relation manager the operation is not run at all, and
    // InvalidParameter is the only sign of it.
    return context.relationManager ? context.relationManager->operateModel(operation)
                                   : MQTResult::InvalidParameter;
}

} // namespace

// The mode is captured by reference, so the operation has to finish before this method returns.
// The result of the inner model operation is dropped and Success is handed to the history in every
// case.
void MediatorColorOperations::changeCurrentColorMode(const std::shared_ptr<ColorMode>& mode) {
    runClearingColorHistory(context_, [&] {
        updater_.operateModel([&] {
            const auto colorManagement = context_.colorManagement;
            // The test also makes the change: changeCurrentColorMode() runs as its last part, and
            // a null mode never reaches it. When it answers false, the print setting, the matching
            // methods and the images are left alone.
            if (!mode || !colorManagement || !colorManagement->changeCurrentColorMode(mode)) {
                return MQTResult::Success;
            }
            if (const auto printSetting =
                    context_.printer ? context_.printer->getPrintSetting() : nullptr) {
                // The print setting takes the mode's ID, not the object. It follows only after the
                // colour management has accepted the mode, so a refused mode never reaches it.
                printSetting->changeCurrentColorMode(mode->getId());
            }
            colorManagement->updateMatchingMethods();
            // The images come last, when the colour management and the print setting already hold
            // the new mode. The layout is reset only if this refresh changed something.
            images_.updateMainImagesKeepingLayout();
            return MQTResult::Success;
        });
        return MQTResult::Success;
    });
}

void MediatorColorOperations::changeCurrentProfileIndex(int32_t index) {
    runClearingColorHistory(context_, [&] {
        updater_.operateModel([&] {
            if (context_.colorManagement) {
                context_.colorManagement->changeCurrentProfileIndex(index);
            }
            return MQTResult::Success;
        });
        return MQTResult::Success;
    });
}

void MediatorColorOperations::changeCurrentToneCurveChannelID(ToneCurveChannelID channel) {
    runClearingColorHistory(context_, [&] {
        // The updater's own result is passed on to the history here, whereas the profile change
        // above always reports Success.
        return updater_.operateModel([&] {
            if (context_.correctionSettings) {
                context_.correctionSettings->changeCurrentToneCurveChannelID(channel);
            }
            return MQTResult::Success;
        });
    });
}

void MediatorColorOperations::updateIsHRP(bool hrp, bool lrp) {
    runClearingColorHistory(context_, [&] {
        const auto& container = context_.container;
        const auto colorManagement =
            container ? container->colorManagementUpdateService() : nullptr;
        const auto images = container ? container->imageRootImageUpdateService() : nullptr;
        const auto slots = container ? container->layoutSlotModifyService() : nullptr;
        // The update needs all three services. Without one of them nothing is changed, but the
        // surrounding operation still counts as run and the history is emptied.
        if (colorManagement && images && slots) {
            colorManagement->updateIsHRP(hrp, lrp, *images, *slots, [this] {
                updater_.updateThumbnailOnModelRelation(false);
                {
                    // The inner braces end the timer's life right after the preview's rebuild, so
                    // neither the thumbnails before it nor the favourite after it fall within the
                    // timer's scope.
                    const common::GABuildTimer timer(common::TIMING_CATEROGY_IMAGEPROCTIME,
                                                     common::TIMING_NAME_HRP, true);
                    updater_.updatePreviewOnModelRelation();
                }
                updater_.updateFavoriteOnModelRelation();
            });
        }
        return MQTResult::Success;
    });
}

// Calls the service directly instead of going through runClearingColorHistory(), so this method
// itself does not empty the undo history. The preview refresh is handed over as a callback, and
// the service decides when it runs.
void MediatorColorOperations::updateCorrectionData(
    const std::shared_ptr<CorrectionImageSetting>& setting) {
    const auto& container = context_.container;
    const auto images = container ? container->imageRootImageUpdateService() : nullptr;
    const auto slots = container ? container->layoutSlotModifyService() : nullptr;
    const auto operations =
        context_.applicationServices
            ? context_.applicationServices->colorManagementSettingOperationService()
            : nullptr;
    if (!operations || !images || !slots) {
        return;
    }
    operations->updateCorrectionData(setting, *images, *slots,
                                     [this] { updater_.updatePreviewOnModelRelation(); });
}

// The observer is fetched once and used on both sides of the operation, so it must outlive the
// operation. Without an observer the operation still runs, but no curve change is reported from
// here.
MQTResult MediatorColorOperations::withToneCurveWatchPaused(const ModelOperation& operation) {
    ProxyObserver* proxy = watch_.proxyObserver();
    if (proxy) {
        proxy->stopObserving();
    }
    const MQTResult result = runClearingColorHistory(context_, operation);
    // Watching resumes whatever the result was, so a failed load does not leave the watch paused.
    // For example, an operation that alters several curves leads to one toneCurveUpdated() call,
    // and one that alters none leads to no call.
    if (proxy && proxy->restartObservingAndReturnChanged()) {
        watch_.toneCurveUpdated();
    }
    return result;
}

MQTResult MediatorColorOperations::loadFromToneCurveFile(const std::string& path) {
    return withToneCurveWatchPaused([&] {
        // The result of the load travels back through the history or relation manager. The history
        // is emptied even if the load failed.
        return context_.correctionSettings
                   ? context_.correctionSettings->loadFromToneCurveFile(path)
                   : MQTResult::InvalidParameter;
    });
}

MQTResult MediatorColorOperations::saveToToneCurveFile(const MediatorContext& context,
                                                       const std::string& path) {
    // DiskWrite also stands for a context without correction settings, so the caller cannot tell
    // that case from a failed write.
    return context.correctionSettings && context.correctionSettings->saveToToneCurveFile(path)
               ? MQTResult::Success
               : MQTResult::DiskWrite;
}

void MediatorColorOperations::resetToneCurves() {
    withToneCurveWatchPaused([&] {
        if (context_.correctionSettings) {
            context_.correctionSettings->resetToneCurves();
        }
        return MQTResult::Success;
    });
}

// Only recalculates the matching methods: there is no model operation, no emptied history and no
// image refresh, unlike the same call within changeCurrentColorMode().
void MediatorColorOperations::updateMatchingMethodsOfColorManagement() {
    if (context_.colorManagement) {
        context_.colorManagement->updateMatchingMethods();
    }
}

void MediatorColorOperations::updatePrinterProfilesOfColorManagement() {
    if (context_.colorManagement) {
        context_.colorManagement->updatePrinterProfiles();
    }
}

} // namespace qmk::model
