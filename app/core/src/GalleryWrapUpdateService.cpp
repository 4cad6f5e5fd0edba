/*
 * Keeps the gallery wrap in step with other models: a changed print setting or layout category
 * runs its own follow-up through the relation manager, and another model type returns success with
 * nothing touched.
 */
#include "qmk/core/GalleryWrapUpdateService.h"

#include "qmk/gallerywrap/IGalleryWrapModifier.h"

namespace qmk::service {

GalleryWrapUpdateService::GalleryWrapUpdateService(model::IModelRelationManager& relationManager,
                                                   model::IGalleryWrapModifier& galleryWrap)
    : relationManager_(relationManager)
    , galleryWrap_(galleryWrap) {}

MQTResult GalleryWrapUpdateService::updateGalleryWrapOnModelRelation(model::ModelTypeId changed) {
    if (changed == model::ModelTypeId::PrintSetting) {
        // The follow-up's outcome is not looked at; the operation itself reports success.
        return relationManager_.operateModel([this] {
            galleryWrap_.updateGalleryWrapByPrintSettingChanged();
            return MQTResultSuccess;
        });
    }
    if (changed == model::ModelTypeId::LayoutCategory) {
        return relationManager_.operateModel([this] {
            galleryWrap_.updateGalleryWrapByLayoutCategoryChanged();
            return MQTResultSuccess;
        });
    }
    return MQTResultSuccess;
}

} // namespace qmk::service
