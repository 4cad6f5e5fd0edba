/*
 * Passes a model change on to the gallery wrap, inside a model operation, when the print setting
 * or the layout category is what changed.
 */
#include "qmk/core/gallerywrap/GalleryWrapUpdateService.h"

#include "qmk/gallerywrap/IGalleryWrapModifier.h"

namespace qmk::service {

GalleryWrapUpdateService::GalleryWrapUpdateService(model::IModelRelationManager& relationManager,
                                                   model::IGalleryWrapModifier& galleryWrap)
    : relationManager_(relationManager)
    , galleryWrap_(galleryWrap) {}

MQTResult GalleryWrapUpdateService::updateGalleryWrapOnModelRelation(model::ModelTypeId changed) {
    if (changed == model::ModelTypeId::PrintSetting) {
        return relationManager_.operateModel([this] {
            galleryWrap_.updateGalleryWrapByPrintSettingChanged();
            return MQTResult::Success;
        });
    }
    if (changed == model::ModelTypeId::LayoutCategory) {
        return relationManager_.operateModel([this] {
            galleryWrap_.updateGalleryWrapByLayoutCategoryChanged();
            return MQTResult::Success;
        });
    }
    // Changes of other models do not concern the gallery wrap and are answered with Success,
    // without opening an operation.
    return MQTResult::Success;
}

} // namespace qmk::service
