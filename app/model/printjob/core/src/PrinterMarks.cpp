#include "qmk/printjob/PrinterMarks.h"

namespace qmk::model {

namespace {
constexpr int kResultReplaced = 11;
} // namespace

void PrinterMarks::initializeAtStartup() {
    setIsUsingRegistrationMarks(false);
    if (auto marks = getRegistrationMarks()) {
        marks->initializeAtStartup();
    }
}

int PrinterMarks::serializeFavorite(favorite::FavoriteInfoData& data, Memento*) const {
    data.layout.setting.isUsingRegistrationMarks = getIsUsingRegistrationMarks();
    if (auto marks = getRegistrationMarks()) {
        marks->serializeFavorite(data.layout.setting.registrationMarks);
    }
    return 0;
}

void PrinterMarks::deserializeToDefault() {
    setIsUsingRegistrationMarks(false);
    if (auto marks = getRegistrationMarks()) {
        marks->deserializeToDefault();
    }
    notifyObservers();
}

int PrinterMarks::deserializeFavorite(const favorite::FavoriteInfoData& data, const Memento*) {
    if (data.isCollabRelationFavorite()) {
        deserializeToDefault();
        return 0;
    }
    const auto& setting = data.layout.setting;
    if (!setting.registrationMarks.isValid()) {
        deserializeToDefault();
        return kResultReplaced;
    }
    setIsUsingRegistrationMarks(setting.isUsingRegistrationMarks);
    if (auto marks = getRegistrationMarks()) {
        marks->deserializeFavorite(setting.registrationMarks);
    }
    notifyObservers();
    return 0;
}

} // namespace qmk::model
