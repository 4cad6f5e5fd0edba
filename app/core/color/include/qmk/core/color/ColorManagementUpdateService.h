// The colour management area's and the soft-proofing button's changes of the
// colour management model, each as one model operation; where the HRP or
// LRP state changes the main images are derived again and, in nesting, the
// current page re-arranged.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace qmk::model {
class CorrectionImageSetting;
class IColorManagementCorrectionAccessor;
class IColorManagementCorrectionModifier;
class IColorManagementModifier;
class IImageRootAccessor;
class IImageRootModifier;
class ILayoutCategoryAccessor;
} // namespace qmk::model

namespace qmk::service {

class ImageRootImageUpdateService;
class LayoutSlotModifyService;

class ColorManagementUpdateService {
public:
    using Completion = std::function<void()>;

    // None is owned.
    ColorManagementUpdateService(model::IModelRelationManager& relationManager,
                                 const model::IImageRootAccessor& imageRoot,
                                 model::IImageRootModifier& imageRootModifier,
                                 model::IColorManagementModifier& colorManagement,
                                 const model::IColorManagementCorrectionAccessor& correction,
                                 model::IColorManagementCorrectionModifier& correctionModifier,
                                 const model::ILayoutCategoryAccessor& layoutCategory)
        : relationManager_(relationManager)
        , imageRoot_(imageRoot)
        , imageRootModifier_(imageRootModifier)
        , colorManagement_(colorManagement)
        , correction_(correction)
        , correctionModifier_(correctionModifier)
        , layoutCategory_(layoutCategory) {}

    // Every image's HRP flag; with LRP off the LRP setting follows the
    // images' HRP state, with LRP on the current page is re-arranged in
    // nesting. The completion (may be empty) runs after the operation.
    void updateIsHRP(bool hrp, bool lrp, ImageRootImageUpdateService& images,
                     LayoutSlotModifyService& slots, const Completion& done);
    // The HRP correction dialog's rows and LRP choice; the current page is
    // re-arranged in nesting only when the LRP state changed.
    void updateCorrectionData(const std::shared_ptr<model::CorrectionImageSetting>& setting,
                              ImageRootImageUpdateService& images, LayoutSlotModifyService& slots,
                              const Completion& done);
    void changeIsSoftProofing(bool on);
    void updateCurrentMatchingMethodIndex(int32_t index);
    void updateIsUsingBlackPointCompensation(bool on);

private:
    bool isNesting() const;

    model::IModelRelationManager& relationManager_;
    [[maybe_unused]] const model::IImageRootAccessor& imageRoot_;
    model::IImageRootModifier& imageRootModifier_;
    model::IColorManagementModifier& colorManagement_;
    const model::IColorManagementCorrectionAccessor& correction_;
    model::IColorManagementCorrectionModifier& correctionModifier_;
    const model::ILayoutCategoryAccessor& layoutCategory_;
};

} // namespace qmk::service
