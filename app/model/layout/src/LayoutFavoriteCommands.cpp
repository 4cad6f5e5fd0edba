// The layout in favourites, the print history and undo, done by the
// favourite editor.
#include "qmk/layout/LayoutFavoriteCommands.h"

#include "qmk/layout/LayoutFavoriteEditor.h"
#include "qmk/layout/RegisteredLayoutSetting.h"

namespace qmk::model {

MQTResult LayoutFavoriteCommands::serializeFavorite(favorite::FavoriteInfoData& data,
                                                    Memento* memento) const {
    return favorites_.serializeFavorite(data, memento);
}

bool LayoutFavoriteCommands::canDeserializeFavorite(const favorite::FavoriteInfoData& data) const {
    return favorites_.canDeserializeFavorite(data);
}

bool LayoutFavoriteCommands::isNecessaryToAcquireImages(
    const favorite::FavoriteInfoData* data) const {
    return favorites_.isNecessaryToAcquireImages(data);
}

void LayoutFavoriteCommands::preDeserializeFavorite() {
    favorites_.preDeserializeFavorite();
}

void LayoutFavoriteCommands::postDeserializeFavorite() {
    favorites_.postDeserializeFavorite();
}

void LayoutFavoriteCommands::deserializeToDefault() {
    favorites_.deserializeToDefault();
}

MQTResult LayoutFavoriteCommands::deserializeFavorite(const favorite::FavoriteInfoData& data,
                                                      const Memento* memento) {
    return favorites_.deserializeFavorite(data, memento);
}

MQTResult LayoutFavoriteCommands::deserializeFavorite(const favorite::LayoutData& data,
                                                      const Memento& memento) {
    return favorites_.deserializeFavorite(data, memento);
}

std::shared_ptr<RegisteredLayoutSetting>
LayoutFavoriteCommands::createCustomRegisteredLayoutSetting(const favorite::FavoriteInfoData& data,
                                                            bool isRollFit) {
    return favorites_.createCustomRegisteredLayoutSetting(data, isRollFit);
}

void LayoutFavoriteCommands::updateImagePositionIfNeeds() {
    favorites_.updateImagePositionIfNeeds();
}

} // namespace qmk::model
