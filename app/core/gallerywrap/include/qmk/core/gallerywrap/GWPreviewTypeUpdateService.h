// Switches the gallery wrap between its whole preview (0) and its print
// preview (1), as one model operation that leaves the current favourite as
// it is.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/gallerywrap/GWPreviewType.h"
#include "qmk/vocabulary/MQTResult.h"

namespace qmk::model {
class IFavoriteAccessor;
class IFavoriteModifier;
class IGalleryWrapModifier;
} // namespace qmk::model

namespace qmk::service {

class GWPreviewTypeUpdateService {
public:
    GWPreviewTypeUpdateService(model::IModelRelationManager& relationManager,
                               model::IGalleryWrapModifier& galleryWrap,
                               const model::IFavoriteAccessor& favoriteAccessor,
                               model::IFavoriteModifier& favorite);

    // The gallery wrap's answer; the favourite's update notifications are
    // ignored meanwhile and left as they were found.
    MQTResult updatePreviewType(model::GWPreviewType type);

private:
    model::IModelRelationManager& relationManager_;
    model::IGalleryWrapModifier& galleryWrap_;
    const model::IFavoriteAccessor& favoriteAccessor_;
    model::IFavoriteModifier& favorite_;
};

} // namespace qmk::service
