// Brings the gallery wrap along after the print setting or the layout
// category changed (one of the mediator's follow-ups).
#pragma once

#include "qmk/common/ModelTypeId.h"
#include "qmk/core/document/IModelRelationManager.h"

namespace qmk::model {
class IGalleryWrapModifier;
}

namespace qmk::service {

class GalleryWrapUpdateService {
public:
    GalleryWrapUpdateService(model::IModelRelationManager& relationManager,
                             model::IGalleryWrapModifier& galleryWrap);

    // One model operation for the print setting (3) or the layout category
    // (10), answering its result; any other model changes nothing (0).
    MQTResult updateGalleryWrapOnModelRelation(model::ModelTypeId changed);

private:
    model::IModelRelationManager& relationManager_;
    model::IGalleryWrapModifier& galleryWrap_;
};

} // namespace qmk::service
