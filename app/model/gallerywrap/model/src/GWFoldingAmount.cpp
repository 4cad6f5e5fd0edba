/*
 * Keeps the folding amount, its limits and its on/off switch, and carries length and switch to and
 * from a favourite's record. The limits are set by initializeAtStartup and the value by setDefault
 * or deserializeFavorite, so neither step replaces the other.
 */
#include "qmk/gallerywrap/GWFoldingAmount.h"

#include "qmk/userdata/FavoriteInfoData.h"

namespace qmk::model {

namespace {

constexpr int32_t kDefaultFolding = 494;
constexpr int32_t kMaxFolding = 2540;

} // namespace

std::shared_ptr<GWFoldingAmount> GWFoldingAmount::create() {
    return qmk::createInstance<GWFoldingAmount, GWFoldingAmountBase>();
}

void GWFoldingAmount::initializeAtStartup() {
    setMinLength_100mm(Length100mm::createForMin(0, false));
    setMaxLength_100mm(Length100mm::createForMax(kMaxFolding, false));
}

void GWFoldingAmount::setDefault() {
    setLength_100mm(Length100mm::create(kDefaultFolding, false));
    setIsUsing(true);
}

bool GWFoldingAmount::deserializeFavorite(const favorite::FavoriteInfoData& data) {
    const auto& record = data.galleryWrap.frameSetting.foldingAmount;
    if (!record.isValid()) {
        // A record that is not valid still leaves a usable amount, 494 and switched on; false
        // tells the caller that it didn't come from the favourite.
        setDefault();
        return false;
    }
    setLength_100mm(Length100mm::create(record.length, false));
    setIsUsing(record.isUsing);
    return true;
}

MQTResult GWFoldingAmount::serializeFavorite(favorite::FavoriteInfoData& data) const {
    auto& record = data.galleryWrap.frameSetting.foldingAmount;
    record.isUsing = getIsUsing();
    const auto length = getLength_100mm();
    // A missing length is stored as the value of a default-constructed Length100mm.
    record.length = length ? length->getValue() : Length100mm().getValue();
    return MQTResult::Success;
}

} // namespace qmk::model
