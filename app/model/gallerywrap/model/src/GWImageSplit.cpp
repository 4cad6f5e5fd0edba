/*
 * Holds the preset image splits and the current choice, and carries that choice to and from a
 * favourite. The presets are read into a static list first, and initializeAtStartup then hands
 * them to the model, so loading has to come before it. If a favourite names no known split, the
 * first preset is used.
 */
#include "qmk/gallerywrap/GWImageSplit.h"

#include "qmk/userdata/FavoriteInfoData.h"
#include "qmk/userdata/GWImageSplitSerializer.h"
#include "qmk/userdata/UserDataPath.h"

namespace qmk::model {

namespace {

GWImageSplitInfoList& presetImageSplitsAtStartup() {
    static GWImageSplitInfoList list;
    return list;
}

} // namespace

std::shared_ptr<GWImageSplit> GWImageSplit::create() {
    return qmk::createInstance<GWImageSplit, GWImageSplitBase>();
}

MQTResult GWImageSplit::loadFromPresetImageSplitListFile() {
    return GWImageSplitSerializer::loadFromPresetImageSplitListFile(
        UserDataPath::getGWPresetImageSplitFilePath(), presetImageSplitsAtStartup());
}

void GWImageSplit::resetPresetImageSplitsForTesting() {
    presetImageSplitsAtStartup().clear();
}

void GWImageSplit::initializeAtStartup() {
    auto& loaded = presetImageSplitsAtStartup();
    setImageSplits(loaded);
    // The static list serves one initialisation only; repeating it without a new load would set an
    // empty list.
    loaded.clear();
}

void GWImageSplit::setDefault() {
    const auto& splits = getImageSplits();
    // An empty preset list clears the selection.
    setCurrentImageSplit(splits.empty() ? nullptr : splits.front());
}

MQTResult GWImageSplit::serializeFavorite(favorite::FavoriteInfoData& data) const {
    if (const auto current = getCurrentImageSplit()) {
        auto& record = data.galleryWrap.frameSetting.currentImageSplit;
        record.type = current->getType();
        record.name = current->getName();
    }
    return MQTResult::Success;
}

bool GWImageSplit::deserializeFavorite(const favorite::FavoriteInfoData& data) {
    const auto& record = data.galleryWrap.frameSetting.currentImageSplit;
    if (record.isValid()) {
        for (const auto& split : getImageSplits()) {
            // Splits are matched by type alone, so a renamed preset is still found.
            if (split->getType() == record.type) {
                setCurrentImageSplit(split);
                return true;
            }
        }
    }
    setDefault();
    return false;
}

} // namespace qmk::model
