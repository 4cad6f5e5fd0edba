/*
 * Runs each change to the colour management as one model operation, by giving operateModel a
 * lambda. The HRP switch and the correction data also update the main images and, in the nesting
 * category, may arrange the slots of the current page again. Inside these two the order is model
 * state first, then images, then slots, so that each step works on what the one before has set.
 * The completion is called after operateModel has returned, whatever its result.
 */
#include "qmk/core/color/ColorManagementUpdateService.h"

#include "qmk/color/CorrectionImageSetting.h"
#include "qmk/color/IColorManagementCorrectionAccessor.h"
#include "qmk/color/IColorManagementCorrectionModifier.h"
#include "qmk/color/IColorManagementModifier.h"
#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/image/IImageRootModifier.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::service {

bool ColorManagementUpdateService::isNesting() const {
    return layoutCategory_.getCurrentLayoutCategoryTypeID() == model::kCategoryNesting;
}

void ColorManagementUpdateService::updateIsHRP(bool hrp, bool lrp,
                                               ImageRootImageUpdateService& images,
                                               LayoutSlotModifyService& slots,
                                               const Completion& done) {
    relationManager_.operateModel([&] {
        imageRootModifier_.updateAllImageIsHRP(hrp);
        // With lrp off the LRP setting is made to follow the new HRP state; with lrp on it is left
        // as it is.
        if (!lrp) {
            correctionModifier_.updateLRPSettingWithHRPAll(hrp);
        }
        images.updateMainImages();
        if (lrp && isNesting()) {
            slots.arrangeAllSlotsOnCurrentPage(true, true);
        }
        return MQTResult::Success;
    });
    if (done) {
        done();
    }
}

void ColorManagementUpdateService::updateCorrectionData(
    const std::shared_ptr<model::CorrectionImageSetting>& setting,
    ImageRootImageUpdateService& images, LayoutSlotModifyService& slots, const Completion& done) {
    // A null setting skips the whole operation, but the completion below still runs, so a caller
    // that waits for it is told in either case.
    if (setting) {
        relationManager_.operateModel([&] {
            // Taken before updateLRPSetting, because the comparison further down needs the state
            // from before the change.
            const bool wasLRP = correction_.isLRP();
            const bool askedLRP = setting->getIsLRP();
            imageRootModifier_.updateImageIsHRP(setting->getCorrectionDataList());
            correctionModifier_.updateLRPSetting(askedLRP, setting->getCurrentLRPSettingID());
            correctionModifier_.updateUsingHRPStateID();
            images.updateMainImages();
            // In nesting, going from LRP off to on, or back, arranges the slots; on to on leaves
            // them, even if the setting ID differs.
            if (wasLRP != askedLRP && isNesting()) {
                slots.arrangeAllSlotsOnCurrentPage(true, true);
            }
            return MQTResult::Success;
        });
    }
    if (done) {
        done();
    }
}

void ColorManagementUpdateService::changeIsSoftProofing(bool on) {
    relationManager_.operateModel([&] {
        colorManagement_.changeIsSoftProofing(on);
        return MQTResult::Success;
    });
}

void ColorManagementUpdateService::updateCurrentMatchingMethodIndex(int32_t index) {
    relationManager_.operateModel([&] {
        colorManagement_.updateCurrentMatchingMethodIndex(index);
        return MQTResult::Success;
    });
}

void ColorManagementUpdateService::updateIsUsingBlackPointCompensation(bool on) {
    relationManager_.operateModel([&] {
        colorManagement_.updateIsUsingBlackPointCompensation(on);
        return MQTResult::Success;
    });
}

} // namespace qmk::service
