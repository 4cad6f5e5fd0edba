/*
 * Carries a change in one model over to the models and views that depend on it. An operation runs
 * between the start and the stop of observation; afterwards the modified model types are turned
 * into a set of functions, which are invoked one at a time. Many of these functions change models
 * through operateModel themselves, and what those nested changes select joins the same pending set
 * instead of starting a second loop. The updatingRelation flag and the pending set in the context
 * link the outer update with the nested ones. The loop ends when nothing is pending or its step
 * limit is reached.
 */
#include "qmk/core/document/ModelRelationUpdater.h"

#include "qmk/color/CRPMediator.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/common/ModelStatusManager.h"
#include "qmk/common/ValueSaver.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/IMainMediatorDelegate.h"
#include "qmk/core/gallerywrap/GalleryWrapUpdateService.h"
#include "qmk/core/image/RenderUpdateService.h"
#include "qmk/core/image/ThumbnailUpdateService.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/core/print/BorderlessPrintSettingUpdateService.h"
#include "qmk/core/print/PrintValidationUpdateService.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layoutgen/LayoutGenPropertyIds.h"
#include "qmk/layoutgen/TextSettingManager.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/Favorite.h"

#include <initializer_list>

namespace qmk::model {

namespace {

using F = MediatorFunction;

// The position in these lists does not fix the running order, because the entries are merged into
// a set first. The layout and the gallery wrap are both listed here; invokeFunction then drops the
// one that does not fit the current category.
const std::initializer_list<F> FUNCTIONS_FOR_PRINT_SETTING = {
    F::UpdateLayoutByPrintSetting,
    F::UpdateGalleryWrapByPrintSetting,
    F::UpdateColorManagement,
    F::UpdateCorrectionSettingByPrintSetting,
    F::UpdateFavorite,
    F::UpdateOtherSetting,
    F::UpdateCanPrint};
// Correction settings depend on the colour management, so they are refreshed too; if that modifies
// them, they select the preview and the favourite in their turn.
const std::initializer_list<F> FUNCTIONS_FOR_COLOR_MANAGEMENT = {
    F::UpdateCorrectionSettingByColorManagement, F::UpdateThumbnail, F::UpdatePreview,
    F::UpdateFavorite};
const std::initializer_list<F> FUNCTIONS_FOR_CORRECTION_SETTING = {F::UpdatePreview,
                                                                   F::UpdateFavorite};
// A change in the list of images affects the layout and the thumbnails, whereas a change inside
// one image, in the next list, only redraws the preview and checks printability again.
const std::initializer_list<F> FUNCTIONS_FOR_IMAGE_LIST = {F::UpdateLayoutByImages,
                                                           F::UpdateThumbnail, F::UpdateCrp};
const std::initializer_list<F> FUNCTIONS_FOR_IMAGE_DATA = {F::UpdatePreview, F::UpdateCanPrint};
const std::initializer_list<F> FUNCTIONS_FOR_LAYOUT = {
    F::UpdateLayoutByFitRollPaperSize, F::UpdateTextSettingManager, F::UpdatePreview,
    F::UpdateFavorite, F::UpdateCanPrint};
// Unlike the layout's list, this has no roll paper fitting and no text settings.
const std::initializer_list<F> FUNCTIONS_FOR_GALLERYWRAP = {F::UpdatePreview, F::UpdateFavorite,
                                                            F::UpdateCanPrint};
// Neither the preview nor the favourite is listed. If the updates chosen here modify the layout or
// the gallery wrap under observation, the lists of those models bring both in.
const std::initializer_list<F> FUNCTIONS_FOR_LAYOUT_CATEGORY = {
    F::UpdateLayoutByLayoutCategory, F::UpdateGalleryWrapByLayoutCategory,
    F::UpdatePrintSettingByLayoutCategory, F::ApplyNestingRollPaperSize, F::UpdateCanPrint};

// The pattern print settings select by which of their properties changed.
void selectForPatternPrintProperty(PropertyId id, MediatorFunctionSet& selected) {
    // Merges two lists: 2 correction entries and 7 print setting entries give 8 functions, since
    // UpdateFavorite is in both. Properties not named in this chain select nothing.
    if (id == pid::PatternPrintSettings_ColorBalanceType ||
        id == pid::PatternPrintSettings_CorrectionType) {
        selected.insert(FUNCTIONS_FOR_CORRECTION_SETTING);
        selected.insert(FUNCTIONS_FOR_PRINT_SETTING);
    } else if (id == pid::PatternPrintSettings_ParameterSize) {
        selected.insert(FUNCTIONS_FOR_CORRECTION_SETTING);
    } else if (id == pid::PatternPrintSettings_PatternSize) {
        selected.insert(FUNCTIONS_FOR_PRINT_SETTING);
    }
}

// Adds to the set instead of replacing it, so one set can collect the functions for several model
// types.
void selectForModelType(ModelTypeId type, const std::unordered_set<PropertyId>& changed,
                        MediatorFunctionSet& selected) {
    // A type reported without a changed property selects nothing, even if it has a list.
    if (changed.empty()) {
        return;
    }
    switch (type) {
    case ModelTypeId::Unused1:
    case ModelTypeId::Unused11:
        selected.insert(F::UpdateFavorite);
        break;
    case ModelTypeId::PrintSetting:
        selected.insert(FUNCTIONS_FOR_PRINT_SETTING);
        break;
    case ModelTypeId::ColorManagement:
        selected.insert(FUNCTIONS_FOR_COLOR_MANAGEMENT);
        break;
    case ModelTypeId::CorrectionSetting:
        selected.insert(FUNCTIONS_FOR_CORRECTION_SETTING);
        break;
    case ModelTypeId::ImageRoot:
        selected.insert(FUNCTIONS_FOR_IMAGE_LIST);
        break;
    case ModelTypeId::MasterImage:
        selected.insert(FUNCTIONS_FOR_IMAGE_DATA);
        break;
    case ModelTypeId::Layout:
        selected.insert(FUNCTIONS_FOR_LAYOUT);
        break;
    case ModelTypeId::GalleryWrap:
        selected.insert(FUNCTIONS_FOR_GALLERYWRAP);
        break;
    case ModelTypeId::LayoutCategory:
        selected.insert(FUNCTIONS_FOR_LAYOUT_CATEGORY);
        break;
    case ModelTypeId::OtherSetting:
        selected.insert(F::UpdatePreview);
        break;
    case ModelTypeId::PatternPrint:
        // The one type for which it matters which property changed; for the other types with a
        // case, any change selects the full list.
        for (const PropertyId id : changed) {
            selectForPatternPrintProperty(id, selected);
        }
        break;
    // Types without a case, such as Printer, add no functions.
    default:
        break;
    }
}

} // namespace

// Runs one change to the models and then the updates that follow from it. Calls may be nested: an
// inner call made during an update adds its functions to the outer loop.
MQTResult ModelRelationUpdater::operateModel(const ModelOperation& operation) {
    // Tested before observation starts, so an empty operation cannot leave a start without its
    // stop.
    if (!operation) {
        return MQTResult::InvalidParameter;
    }
    startObserving();
    // The result is handed to the caller but does not decide about the updates: whatever a failed
    // operation had already modified is still carried over to the dependent models.
    const MQTResult result = operation();
    stopObserving();
    return result;
}

void ModelRelationUpdater::startObserving() {
    if (context_.statusManager) {
        context_.statusManager->startObserving();
    }
}

bool ModelRelationUpdater::stopObserving() {
    // A false answer from the status manager, or no manager, means that this call runs no updates.
    // The true returned further down tells the caller that the relation update was attempted, not
    // that something had changed.
    if (!context_.statusManager || !context_.statusManager->stopObserving()) {
        return false;
    }
    updateAllModelRelation();
    return true;
}

// Turns the recorded modifications into functions and works through them. The outermost call owns
// the loop; a call made from inside one of the functions only adds to the pending set.
void ModelRelationUpdater::updateAllModelRelation() {
    if (!context_.statusManager || !context_.statusManager->isModified()) {
        return;
    }
    // Worked out before the flag is tested, because a nested call needs its selection as well, to
    // hand it to the loop already running.
    MediatorFunctionSet selected = determineFunctionsToDo(*context_.statusManager);
    // For example, UpdateColorManagement modifies the colour management inside its own
    // operateModel. That nested call lands here, adds the correction, thumbnail, preview and
    // favourite functions and returns, and the outer loop runs them later.
    if (context_.updatingRelation) {
        context_.pending.insert(selected.begin(), selected.end());
        return;
    }
    // Has to live as long as the loop below. While the flag is true, nested calls take the branch
    // above; without it each would start its own loop over the same pending set.
    const common::ValueSaver<bool> updating(context_.updatingRelation, true);
    context_.pending = std::move(selected);
    // Created by the first layout function that needs it and shared by the later ones in this
    // update, then released when the update ends.
    std::unique_ptr<service::LayoutUpdateService> layoutService;
    // The limit stops functions that keep selecting one another from running forever. Each
    // invocation counts as one step, including repeated runs of the same function.
    for (int run = 0; run < kMaxFollowUpsPerUpdate && !context_.pending.empty(); ++run) {
        // Copied and removed before it is invoked. If the function's own changes select it again,
        // that new entry survives and leads to another run; removing it afterwards would lose the
        // request.
        const MediatorFunction next = *context_.pending.begin();
        context_.pending.erase(context_.pending.begin());
        invokeFunction(next, layoutService);
    }
}

MediatorFunctionSet
ModelRelationUpdater::determineFunctionsToDo(const ModelStatusManager& manager) {
    MediatorFunctionSet selected;
    // Functions shared by several types are kept once: a changed print setting with 7 entries and
    // a changed layout with 5 give 10, as UpdateFavorite and UpdateCanPrint appear in both.
    manager.iterateModifiedModelTypeIds(
        [&selected](ModelTypeId type, const std::unordered_set<PropertyId>& changed) {
            selectForModelType(type, changed, selected);
        });
    return selected;
}

void ModelRelationUpdater::invokeFunction(
    MediatorFunction function, std::unique_ptr<service::LayoutUpdateService>& layoutService) {
    // Read again for each function, so the guards below follow a category that an earlier function
    // in the same update has changed.
    const bool galleryWrap = context_.currentLayoutCategory() == kCategoryGalleryWrap;
    switch (function) {
    case F::UpdateLayoutByImages:
        // The layout is left alone while the gallery wrap is the current category, also when the
        // print setting changes or roll paper has to be fitted.
        if (!galleryWrap) {
            updateLayoutOnModelRelation(ModelTypeId::ImageRoot, layoutService);
        }
        break;
    case F::UpdateLayoutByLayoutCategory:
        // Has no category guard, and neither has the gallery wrap's counterpart below: on a change
        // of category both are told, whichever of them is now current.
        updateLayoutOnModelRelation(ModelTypeId::LayoutCategory, layoutService);
        break;
    case F::UpdateGalleryWrapByLayoutCategory:
        updateGalleryWrapOnModelRelation(ModelTypeId::LayoutCategory);
        break;
    case F::UpdatePrintSettingByPrinter:
        updatePrintSettingOnModelRelation(ModelTypeId::Printer);
        break;
    case F::UpdatePrintSettingByLayoutCategory:
        updatePrintSettingOnModelRelation(ModelTypeId::LayoutCategory);
        break;
    case F::ApplyNestingRollPaperSize:
        // Tested when the function runs, not when it was selected, so any change to another
        // category selects it without effect.
        if (context_.currentLayoutCategory() == kCategoryNesting) {
            applyNestingRollPaperSize();
        }
        break;
    case F::UpdateLayoutByPrintSetting:
        if (!galleryWrap) {
            updateLayoutOnModelRelation(ModelTypeId::PrintSetting, layoutService);
        }
        break;
    case F::UpdateGalleryWrapByPrintSetting:
        if (galleryWrap) {
            updateGalleryWrapOnModelRelation(ModelTypeId::PrintSetting);
        }
        break;
    case F::UpdateLayoutByFitRollPaperSize:
        if (!galleryWrap) {
            updateLayoutByFitRollPaperSize();
        }
        break;
    case F::UpdateColorManagement:
        updateColorManagementOnModelRelation();
        break;
    case F::UpdateCorrectionSettingByPrintSetting:
        updateCorrectionSettingOnModelRelation(ModelTypeId::PrintSetting);
        break;
    case F::UpdateCorrectionSettingByColorManagement:
        updateCorrectionSettingOnModelRelation(ModelTypeId::ColorManagement);
        break;
    case F::UpdateTextSettingManager:
        updateTextSettingManagerOnModelRelation();
        break;
    case F::UpdateThumbnail:
        updateThumbnailOnModelRelation(false);
        break;
    case F::UpdateCrp:
        updateCrpOnModelRelation();
        break;
    case F::UpdatePreview:
        updatePreviewOnModelRelation();
        break;
    case F::UpdateFavorite:
        updateFavoriteOnModelRelation();
        break;
    case F::UpdateOtherSetting:
        updateOtherSettingOnModelRelation();
        break;
    case F::UpdateCanPrint:
        updateCanPrint();
        break;
    default:
        break;
    }
}

void ModelRelationUpdater::updateLayoutOnModelRelation(
    ModelTypeId type, std::unique_ptr<service::LayoutUpdateService>& layoutService) {
    // Fills the caller's pointer on first use. If the container gives no service, the pointer
    // stays null, the layout is not updated and the next layout function tries again.
    if (!layoutService && context_.container) {
        const auto container = context_.container;
        layoutService = container->layoutUpdateService();
    }
    if (layoutService) {
        layoutService->updateLayoutOnModelRelation(type);
    }
}

void ModelRelationUpdater::updateGalleryWrapOnModelRelation(ModelTypeId type) {
    if (!context_.container) {
        return;
    }
    if (const auto service = context_.container->galleryWrapUpdateService()) {
        service->updateGalleryWrapOnModelRelation(type);
    }
}

// Adjusts the print setting after a change of category or of printer; other types do nothing. Both
// branches use operateModel, so the changes they make to the print setting select their own
// follow-up functions.
void ModelRelationUpdater::updatePrintSettingOnModelRelation(ModelTypeId type) {
    if (!context_.printer || !context_.layoutCategory) {
        return;
    }
    if (type == ModelTypeId::LayoutCategory) {
        operateModel([this] {
            context_.printer->updatePrintSettingAfterLayoutCategoryChange();
            // Leaving the gallery wrap needs more than the general update: from category 3 to
            // nesting all the steps below apply, from 3 to standard the slots are not arranged,
            // and from standard to arrange none of them runs.
            if (context_.layoutCategory->hasChangedFrom(kCategoryGalleryWrap) &&
                context_.container) {
                if (const auto borderless =
                        context_.container->borderlessPrintSettingUpdateService()) {
                    // Borderless printing is switched off before the layout is updated, because
                    // that update works from the print setting and would otherwise use the
                    // borderless state.
                    borderless->changeIsBorderlessPrint(false);
                }
                if (context_.layout) {
                    context_.layout->updateLayoutByPrintSettingChanged();
                }
                // Arranging comes last, so the slots are placed on a page that already matches the
                // changed print setting.
                if (context_.currentLayoutCategory() == kCategoryNesting) {
                    if (const auto slots = context_.container->layoutSlotModifyService()) {
                        slots->arrangeAllSlotsOnCurrentPage(false, false);
                    }
                }
            }
            return MQTResult::Success;
        });
    } else if (type == ModelTypeId::Printer && context_.colorManagement) {
        operateModel([this] {
            const auto mode = context_.colorManagement->currentColorMode();
            // Without a current colour mode the print setting is left as it is, and the operation
            // still reports success.
            if (mode) {
                context_.printer->updatePrintSettingAfterPrinterChange(
                    mode->getId(), context_.layoutCategory->getCurrentLayoutCategoryType());
            }
            return MQTResult::Success;
        });
    }
}

void ModelRelationUpdater::applyNestingRollPaperSize() {
    if (!context_.container) {
        return;
    }
    const auto rollPaper = context_.container->rollPaperUpdateService();
    const auto slots = context_.container->layoutSlotModifyService();
    // Only the roll paper service is required; the slot service is passed along as a pointer that
    // can be null.
    if (rollPaper) {
        rollPaper->applyNestingRollPaperSize(slots.get(), {.reorder = false});
    }
}

void ModelRelationUpdater::updateLayoutByFitRollPaperSize() {
    // The order of the conditions matters: the printer is asked to adapt its print setting only if
    // the layout exists too, and the layout is refitted only if the printer answers true.
    if (context_.printer && context_.layout &&
        context_.printer->updatePrintSettingAfterLayoutChange()) {
        context_.layout->updateLayoutByFitRollPaperSizeChanged();
    }
}

void ModelRelationUpdater::updateColorManagementOnModelRelation() {
    // The delegate is asked first, even when there is no colour management. Once it has handled
    // the update, the default must not run on top of it.
    if (context_.delegateHandles(
            &IMainMediatorDelegate::mainMediatorUpdateColorManagementOnModelRelation) ||
        !context_.colorManagement) {
        return;
    }
    // Both refreshes share one operation, so the functions that depend on them are selected once,
    // after methods and profiles are both up to date.
    operateModel([this] {
        context_.colorManagement->updateMatchingMethods();
        context_.colorManagement->updatePrinterProfiles();
        return MQTResult::Success;
    });
}

void ModelRelationUpdater::updateCorrectionSettingOnModelRelation(ModelTypeId type) {
    if (context_.delegateHandles(
            &IMainMediatorDelegate::mainMediatorUpdateCorrectionSettingOnModelRelation) ||
        !context_.correctionSettings) {
        return;
    }
    // Each source refreshes only what depends on it: the print setting decides whether monochrome
    // tone is available, the colour management which tone-curve channel is current.
    if (type == ModelTypeId::PrintSetting) {
        operateModel([this] {
            context_.correctionSettings->updateCanMonochromeTone();
            return MQTResult::Success;
        });
    } else if (type == ModelTypeId::ColorManagement) {
        operateModel([this] {
            context_.correctionSettings->updateCurrentColorToneCurveChannelID();
            return MQTResult::Success;
        });
    }
}

void ModelRelationUpdater::updateFavoriteOnModelRelation() {
    if (context_.delegateHandles(
            &IMainMediatorDelegate::mainMediatorUpdateFavoriteOnModelRelation) ||
        !context_.favorite) {
        return;
    }
    // Called directly, not through operateModel, so this method opens no observation of its own
    // around the favourite.
    context_.favorite->updateOnModelRelation();
}

// The flag is passed on unchanged to the thumbnail service. The service works on the main images,
// so both the container and the image root must exist.
void ModelRelationUpdater::updateThumbnailOnModelRelation(bool flag) {
    if (context_.delegateHandles(
            &IMainMediatorDelegate::mainMediatorUpdateThumbnailOnModelRelation) ||
        !context_.container || !context_.imageRoot) {
        return;
    }
    if (auto service = context_.container->thumbnailUpdateService()) {
        service->updateImages(context_.imageRoot->mainImages(), context_.imageDataCreator,
                              context_.currentLayoutCategory(), flag);
    }
}

void ModelRelationUpdater::updateOtherSettingOnModelRelation() {
    if (context_.delegateHandles(
            &IMainMediatorDelegate::mainMediatorUpdateOtherSettingOnModelRelation)) {
        return;
    }
    const auto printSetting = context_.printer ? context_.printer->getPrintSetting() : nullptr;
    if (!context_.otherSettingData || !printSetting || !context_.relationManager) {
        return;
    }
    // Goes through the relation manager in the context instead of this object's own operateModel.
    // The print setting is captured by value, which keeps it alive while the operation runs.
    context_.relationManager->operateModel([this, printSetting] {
        context_.otherSettingData->updateOnModelRelation(*printSetting);
        return MQTResult::Success;
    });
}

void ModelRelationUpdater::updateTextSettingManagerOnModelRelation() {
    // The manager needs one fact from the layout, whether the blank area is black, so without a
    // layout there is nothing to pass and the text settings stay as they are.
    if (context_.textSettingManager && context_.layout) {
        context_.textSettingManager->updateOnModelRelation(context_.layout->isBlackBlankArea());
    }
}

void ModelRelationUpdater::updateCrpOnModelRelation() {
    // Start-up creates the CRP mediator only on x64, so its absence is an ordinary state and image
    // list changes then skip this step.
    if (!context_.crpMediator) {
        return;
    }
    operateModel([this] {
        context_.crpMediator->updateCRPOnModelRelation(ModelTypeId::ImageRoot);
        return MQTResult::Success;
    });
}

void ModelRelationUpdater::updatePreviewOnModelRelation() {
    if (!context_.container) {
        return;
    }
    // Has no category guard: the draw contents are renewed for the layout and for the gallery wrap
    // alike. Without the service the preview stays as it was.
    if (auto service = context_.container->renderUpdateService()) {
        service->updateDrawContents();
    }
}

void ModelRelationUpdater::updateCanPrint() {
    if (!context_.container) {
        return;
    }
    // The current category is passed when the service is requested, so the check fits the kind of
    // layout that would be printed now. Start-up calls this directly as well, outside the update
    // loop.
    if (auto service =
            context_.container->printValidationUpdateService(context_.currentLayoutCategory())) {
        service->updateIsPrintable();
    }
}

} // namespace qmk::model
