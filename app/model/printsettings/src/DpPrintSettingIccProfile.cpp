/*
 * Copies the library's current ICC profile value into the caller's string without checking the
 * setting's status.
 */
#include "qmk/printsettings/DpPrintSettingIccProfile.h"

#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

bool DpPrintSettingIccProfile::fetchCurrentIccProfile(
    const dp::print::PrintSettingManager& settings, std::string& profile) {
    profile = settings.iccProfile().currentValue();
    return true;
}

} // namespace qmk::model
