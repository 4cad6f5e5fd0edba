/*
 * Switches the preview type in a model operation while the favourite ignores update notifications,
 * then puts that setting back as it was found.
 */
#include "qmk/core/gallerywrap/GWPreviewTypeUpdateService.h"

#include "qmk/gallerywrap/IGalleryWrapModifier.h"
#include "qmk/userdata/IFavoriteAccessor.h"
#include "qmk/userdata/IFavoriteModifier.h"

namespace qmk::service {

GWPreviewTypeUpdateService::GWPreviewTypeUpdateService(
    model::IModelRelationManager& relationManager, model::IGalleryWrapModifier& galleryWrap,
    const model::IFavoriteAccessor& favoriteAccessor, model::IFavoriteModifier& favorite)
    : relationManager_(relationManager)
    , galleryWrap_(galleryWrap)
    , favoriteAccessor_(favoriteAccessor)
    , favorite_(favorite) {}

MQTResult GWPreviewTypeUpdateService::updatePreviewType(model::GWPreviewType type) {
    // Remembers whether this call turns the ignoring on. If a caller had already done so, it stays
    // on afterwards, because that caller is still relying on it.
    const bool switchedOn = !favoriteAccessor_.isIgnoringUpdateNotifications();
    if (switchedOn) {
        favorite_.setIgnoreUpdateNotifications(true);
    }
    const MQTResult result =
        relationManager_.operateModel([&] { return galleryWrap_.changePreviewType(type); });
    if (switchedOn) {
        favorite_.setIgnoreUpdateNotifications(false);
    }
    return result;
}

} // namespace qmk::service
