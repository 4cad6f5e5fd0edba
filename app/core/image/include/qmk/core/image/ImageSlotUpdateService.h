// Gives every slot its size from the slot size settings once at start-up,
// after the images handed over have their first uses.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"

#include <cstdint>
#include <memory>

namespace qmk::model {
class ILayoutAccessor;
class ILayoutCategoryAccessor;
class ILayoutModifier;
} // namespace qmk::model

namespace qmk::service {

class ImageSlotAddService;

class ImageSlotUpdateService {
public:
    // Owns the add service; the rest is not owned.
    ImageSlotUpdateService(model::IModelRelationManager& relationManager,
                           model::ILayoutModifier& layoutModifier,
                           const model::ILayoutAccessor& layout,
                           const model::ILayoutCategoryAccessor& category,
                           std::unique_ptr<ImageSlotAddService> imageSlotAdd);
    ~ImageSlotUpdateService();

    // False, doing nothing, in the gallery-wrap category, without layout
    // settings or for a borderless layout. Nesting places no images; a roll
    // fit keeps the slot sizes.
    bool updateAllImageSlotWithSlotSizeSettingsAtStartup(bool singleImage, uint32_t index);

private:
    model::IModelRelationManager& relationManager_;
    model::ILayoutModifier& layoutModifier_;
    const model::ILayoutAccessor& layout_;
    const model::ILayoutCategoryAccessor& category_;
    std::unique_ptr<ImageSlotAddService> imageSlotAdd_;
};

} // namespace qmk::service
