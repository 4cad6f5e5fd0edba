/*
 * Resets, saves and restores the registration-marks switch together with the marks object, which
 * is updated in place and not replaced. Resetting to default and restoring a favourite end with
 * notifyObservers, after both parts are set, so observers see a complete state;
 * initializeAtStartup does not call it.
 */
#include "qmk/printjob/PrinterMarks.h"

#include "qmk/printjob/RegistrationMarks.h"
#include "qmk/userdata/FavoriteInfoData.h"

namespace qmk::model {

void PrinterMarks::initialize() {
    setRegistrationMarks(RegistrationMarks::create());
}

void PrinterMarks::initializeAtStartup() {
    setIsUsingRegistrationMarks(false);
    if (auto marks = getRegistrationMarks()) {
        marks->initializeAtStartup();
    }
}

MQTResult PrinterMarks::serializeFavorite(favorite::FavoriteInfoData& data, Memento*) const {
    data.layout.setting.isUsingRegistrationMarks = getIsUsingRegistrationMarks();
    if (auto marks = getRegistrationMarks()) {
        marks->serializeFavorite(data.layout.setting.registrationMarks);
    }
    return MQTResult::Success;
}

void PrinterMarks::deserializeToDefault() {
    setIsUsingRegistrationMarks(false);
    if (auto marks = getRegistrationMarks()) {
        marks->deserializeToDefault();
    }
    notifyObservers();
}

MQTResult PrinterMarks::deserializeFavorite(const favorite::FavoriteInfoData& data,
                                            const Memento*) {
    if (data.isCollabRelationFavorite()) {
        deserializeToDefault();
        return MQTResult::Success;
    }
    const auto& setting = data.layout.setting;
    // Checked before anything is written, so a rejected record is never half applied. The result
    // tells the caller that the defaults, not the record's values, are now in force.
    if (!setting.registrationMarks.isValid()) {
        deserializeToDefault();
        return MQTResult::FavoriteSubstituted;
    }
    setIsUsingRegistrationMarks(setting.isUsingRegistrationMarks);
    if (auto marks = getRegistrationMarks()) {
        marks->deserializeFavorite(setting.registrationMarks);
    }
    notifyObservers();
    return MQTResult::Success;
}

} // namespace qmk::model
