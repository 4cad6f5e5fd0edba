/*
 * Applies, removes, copies and commits favourites, and brings the models that depend on them up to
 * date. Applying one runs through the favourite service, which receives the follow-up work as a
 * callback, while the tone-curve watch is paused. updateOnModelRelationAfterFavoriteChanged() is
 * the common last step of applying a favourite and of committing the favourites and history
 * window. Two flags are borrowed on the way, the context's starting flag and the favourite's
 * ignore flag, and both are put back to the value found.
 */
#include "MediatorFavoriteOperations.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/ModelRelationUpdater.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/document/ToneCurveWatch.h"
#include "qmk/core/favorite/FavoriteUpdateService.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/core/print/PrintHistoryUpdateService.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layoutgen/TextSettingManager.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/FavoriteInfo.h"
#include "qmk/userdata/PrintHistoryInfo.h"

namespace qmk::model {

MQTResult MediatorFavoriteOperations::changeCurrentFavorite(FavoriteTypeID type,
                                                            const std::string& fileName) {
    const auto service = context_.container ? context_.container->favoriteUpdateService() : nullptr;
    if (!service) {
        return MQTResult::FavoriteNotApplied;
    }
    // Read before the service runs, because applying a favourite can change the category and the
    // follow-up needs the one from before.
    const TypeID previous = context_.currentLayoutCategory();
    ProxyObserver* proxy = watch_.proxyObserver();
    // The early return for an absent service lies above this line, so every later return passes
    // the restart at the end and the watch is not left paused.
    if (proxy) {
        proxy->stopObserving();
    }
    const auto followUp = [&] {
        // Only the category after the change is tested, so this also runs when the gallery wrap
        // was current before. The mode is started first because the update below works on the
        // gallery wrap's model.
        if (context_.currentLayoutCategory() == kCategoryGalleryWrap) {
            mediator_.startGalleryWrap(previous, -1, true);
        }
        updateOnModelRelationAfterFavoriteChanged();
    };
    const MQTResult result = service->changeCurrentFavorite(type, fileName, followUp);
    // Success and FavoriteSubstituted both count as applied. Any other result may have stopped
    // halfway, so the layout is compared with the category.
    if (result != MQTResult::Success && result != MQTResult::FavoriteSubstituted) {
        followCategoryOfFailedApply(followUp);
    }
    // Curves the favourite changed need no tone-curve refresh of their own.
    if (proxy) {
        // The answer is dropped on purpose: the follow-up has already refreshed the preview, and
        // toneCurveUpdated() would start a second round.
        proxy->restartObservingAndReturnChanged();
    }
    return result;
}

// The layout category comes before the colour management and the layout: an
// apply that failed between them leaves the favourite's category taken while
// the layout kept the pages of the category before. The category's change
// stays; the layout follows it as after the user's change of category, and
// the models that follow a favourite are brought up to date, with the
// current favourite left as it was.
void MediatorFavoriteOperations::followCategoryOfFailedApply(
    const std::function<void()>& followUp) {
    const auto setting = context_.layout ? context_.layout->getSetting() : nullptr;
    // Equal categories mean that the failure left nothing to follow. For example, if the layout
    // was made for category A and the failed apply had already switched to B, A differs from B and
    // the work below runs; if it failed before the switch, both are A and this returns.
    if (!setting || !context_.container || !context_.favorite ||
        setting->getLayoutCategoryType() == context_.currentLayoutCategory()) {
        return;
    }
    const auto layouts = context_.container->layoutUpdateService();
    if (!layouts) {
        return;
    }
    // The old value is kept rather than assuming false, so a caller that was already ignoring
    // notifications still does so afterwards.
    const bool ignoring = context_.favorite->isIgnoringUpdateNotifications();
    context_.favorite->setIgnoreUpdateNotifications(true);
    // The layout has to move to the new category before the follow-up, which asks the layout
    // whether to arrange and then rebuilds the preview.
    layouts->updateLayoutOnModelRelation(ModelTypeId::LayoutCategory);
    followUp();
    context_.favorite->setIgnoreUpdateNotifications(ignoring);
}

void MediatorFavoriteOperations::updateOnModelRelationAfterFavoriteChanged() {
    const TypeID category = context_.currentLayoutCategory();
    if (category == kCategoryGalleryWrap && context_.galleryWrap) {
        context_.galleryWrap->updateOnModelRelationAfterFavoriteChanged();
    }
    if (category == kCategoryNesting) {
        // One reason is enough: a borderless change alone arranges the page, even if the roll
        // width stayed the same. Without a printer the layout alone decides, and without either
        // nothing is arranged.
        const bool arrange =
            (context_.printer && (context_.printer->isRollPaperWidthChangeApplyFavorite() ||
                                  context_.printer->isBorderlessChangeApplyFavorite())) ||
            (context_.layout && context_.layout->needArrangeAfterApplyFavorite());
        if (arrange && context_.container) {
            if (const auto slots = context_.container->layoutSlotModifyService()) {
                // Arranging comes before the preview and the thumbnails, so that they are
                // refreshed with the slots in their final places.
                slots->arrangeAllSlotsOnCurrentPage(true, false);
            }
        }
    }
    updater_.updateTextSettingManagerOnModelRelation();
    updater_.updatePreviewOnModelRelation();
    updater_.updateThumbnailOnModelRelation(true);
    updater_.updateCanPrint();
}

bool MediatorFavoriteOperations::needArrangeLayoutSlot() const {
    return context_.currentLayoutCategory() == kCategoryNesting;
}

void MediatorFavoriteOperations::removeFavorite(FavoriteTypeID type, const std::string& fileName) {
    if (context_.favorite) {
        context_.favorite->removeFavorite(type, fileName, true);
    }
    updater_.updatePreviewOnModelRelation();
}

FavoriteInfoList MediatorFavoriteOperations::cloneFavorites(const MediatorContext& context,
                                                            bool loadData) {
    if (!context.favorite) {
        return {};
    }
    FavoriteInfoList copies = context.favorite->cloneFavorites(loadData);
    const auto printSetting = context.printer ? context.printer->getPrintSetting() : nullptr;
    // The display names come from these two models, so without either the copies go back just as
    // they were cloned.
    if (!printSetting || !context.colorManagement) {
        return copies;
    }
    for (const auto& copy : copies) {
        // Only relation favourites that carry data are completed; null entries and all others stay
        // in the list untouched.
        if (!copy || !copy->isRelationFavorite() || copy->favoriteInfoData() == nullptr) {
            continue;
        }
        // Works on a separate copy of the data, so the entry changes in one step when the finished
        // data is set at the end of the loop.
        favorite::FavoriteInfoData data = *copy->favoriteInfoData();
        auto& print = data.printSetting;
        print.currentMediaType.name = printSetting->getMediaTypeName(print.currentMediaType.id);
        print.currentPaperSize.name = printSetting->getPaperSizeName(print.currentPaperSize.id);
        // Marked as existing without asking the print setting whether it knows this quality ID.
        print.currentPrintQuality.isExisting = true;
        print.currentPrintQuality.name =
            printSetting->getPrintQualityName(print.currentPrintQuality.id);
        auto& color = data.colorManagement;
        color.currentColorMode.name = context.colorManagement->getColorModeName(
            static_cast<ColorModeID>(color.currentColorMode.id));
        color.currentMatchingMethod.name = ColorManagement::getMatchingMethodName(
            static_cast<RenderingIntent>(color.currentMatchingMethod.id));
        // The profile is given by its path, so it is not automatic, and the file name shown is
        // taken from that path.
        color.currentProfile.isAuto = false;
        color.currentProfile.fileName =
            common::FileSystemUtils::getLastPathComponent(color.currentProfile.filePath);
        copy->setFavoriteInfoData(data);
    }
    return copies;
}

MQTResult MediatorFavoriteOperations::updateFavoriteAndPrintHistory(
    const FavoriteInfoList& favorites, const PrintHistoryInfoList& histories,
    const std::shared_ptr<PrintHistoryInfo>& applyEntry, const std::function<bool()>& confirmRemove,
    const std::function<void()>& afterApply) {
    const auto& container = context_.container;
    if (!container) {
        return MQTResult::Nothing;
    }
    const auto favoriteService = container->favoriteUpdateService();
    const auto historyService = container->printHistoryUpdateService();
    const auto rollPaper = container->rollPaperUpdateService();
    const auto slots = container->layoutSlotModifyService();
    // All four services are required before anything starts, so Nothing means that neither the
    // lists nor the current favourite were touched.
    if (!favoriteService || !historyService || !rollPaper || !slots) {
        return MQTResult::Nothing;
    }
    MQTResult written = MQTResult::Success;
    // The service reports changes through the returned pair and write errors through the last
    // argument. The two are independent: a list can have changed, and so empty the undo history,
    // while the answer is still a write error.
    const auto [listChanged, currentChanged] = favoriteService->updateFavoriteAndPrintHistory(
        favorites, histories, applyEntry, confirmRemove, *historyService, afterApply,
        [this] { updateOnModelRelationAfterFavoriteChanged(); }, *rollPaper, *slots, &written);
    if (listChanged || currentChanged) {
        if (const auto history = container->operationHistoryService()) {
            history->clearAllHistories();
        }
    }
    return written;
}

void MediatorFavoriteOperations::maintainFavoriteAtFirstTime() {
    // The flag stays set through the preview refresh at the end, not just through the model
    // operation.
    const bool wasStarting = context_.starting;
    context_.starting = true;
    updater_.operateModel([this] {
        const auto printSetting = context_.printer ? context_.printer->getPrintSetting() : nullptr;
        if (printSetting) {
            printSetting->initializeToDefault();
            const auto mode =
                context_.colorManagement ? context_.colorManagement->currentColorMode() : nullptr;
            if (mode) {
                // The mode is put back after initializeToDefault(), since the reset would
                // otherwise overwrite it and the print setting would no longer agree with the
                // colour management.
                printSetting->changeCurrentColorMode(mode->getId());
            }
        }
        return MQTResult::Success;
    });
    if (context_.favorite) {
        context_.favorite->changeCurrentToPrinterDefault(true);
    }
    updater_.updatePreviewOnModelRelation();
    context_.starting = wasStarting;
}

} // namespace qmk::model
