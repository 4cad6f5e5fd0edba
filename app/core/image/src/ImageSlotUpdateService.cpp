/*
 * Fits the slots to the slot size settings at startup, after giving unused images a slot through
 * ImageSlotAddService. Gallery wrap and borderless layouts are left as they are.
 */
#include "qmk/core/image/ImageSlotUpdateService.h"

#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/ILayoutModifier.h"
#include "qmk/layout/LayoutSetting.h"

namespace qmk::service {

ImageSlotUpdateService::ImageSlotUpdateService(model::IModelRelationManager& relationManager,
                                               model::ILayoutModifier& layoutModifier,
                                               const model::ILayoutAccessor& layout,
                                               const model::ILayoutCategoryAccessor& category,
                                               std::unique_ptr<ImageSlotAddService> imageSlotAdd)
    : relationManager_(relationManager)
    , layoutModifier_(layoutModifier)
    , layout_(layout)
    , category_(category)
    , imageSlotAdd_(std::move(imageSlotAdd)) {}

ImageSlotUpdateService::~ImageSlotUpdateService() = default;

// Returns false if the category or setting rules the update out, and true once the operation has
// been run. True does not mean that an image was placed, as the results inside are not passed on.
bool ImageSlotUpdateService::updateAllImageSlotWithSlotSizeSettingsAtStartup(bool singleImage,
                                                                             uint32_t index) {
    const model::TypeID category = category_.getCurrentLayoutCategoryTypeID();
    const auto setting = layout_.layoutSetting();
    // The null test must stay ahead of the borderless test, which reads setting. Borderless counts
    // only if the layout both allows it and has it switched on.
    if (category == model::kCategoryGalleryWrap || !setting ||
        (setting->getCanBorderlessLayout() && setting->getIsBorderlessLayout())) {
        return false;
    }
    const bool rollFit = setting->getIsRollFit();
    relationManager_.operateModel([&] {
        // Images are assigned before the sizes are updated, so the update also meets slots added
        // here. Nesting skips the assignment, and roll fit skips only the update.
        if (category != model::kCategoryNesting && imageSlotAdd_) {
            imageSlotAdd_->assignImageToSlotAtStartup(singleImage, index);
        }
        if (!rollFit) {
            layoutModifier_.updateAllImageSlotWithSlotSizeSettingsAtStartup();
        }
        return MQTResult::Success;
    });
    return true;
}

} // namespace qmk::service
