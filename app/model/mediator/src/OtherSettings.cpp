// Other settings: the matching lists, the defaults, typed access and copies.
#include "qmk/mediator/OtherSettings.h"

#include "qmk/image/ColorProfileUtils.h"

#include <stdexcept>

namespace qmk::model {

namespace {

DisplayColorMatchings matchingList(bool withAuto) {
    DisplayColorMatchings list;
    if (withAuto) {
        list.push_back(DisplayColorMatchingInfo::create({}, DisplayColorMatchingType::Auto));
    }
    for (auto type :
         {DisplayColorMatchingType::SRGB, DisplayColorMatchingType::AdobeRGB,
          DisplayColorMatchingType::OSSettings, DisplayColorMatchingType::MonitorProfile}) {
        list.push_back(DisplayColorMatchingInfo::create({}, type));
    }
    return list;
}

DisplayColorMatchings copyList(const DisplayColorMatchings& list) {
    DisplayColorMatchings copies;
    for (const auto& entry : list) {
        copies.push_back(entry ? DisplayColorMatchingInfo::create(entry->getName(), entry->getId())
                               : nullptr);
    }
    return copies;
}

// The index of the first entry of that type, or -1.
int32_t indexOf(const DisplayColorMatchings& list, DisplayColorMatchingType type) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->getId() == type) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

DisplayColorMatchingType typeAt(const DisplayColorMatchings& list, int32_t index) {
    if (index < 0) {
        throw std::out_of_range("no display colour matching at a negative index");
    }
    const auto& entry = list.at(static_cast<size_t>(index));
    return entry ? entry->getId() : DisplayColorMatchingType::SRGB;
}

} // namespace

OtherSettings::OtherSettings(const OtherSettings& other)
    : OtherSettingsBase() {
    *this = other;
}

OtherSettings& OtherSettings::operator=(const OtherSettings& other) {
    if (this == &other) {
        return *this;
    }
    setIsShowPrintableArea(other.getIsShowPrintableArea());
    setIsShowUsingHightDefinition(other.getIsShowUsingHightDefinition());
    setIsReflectColorAdjustInPreview(other.getIsReflectColorAdjustInPreview());
    setIsTargetOfCurrentImage(other.getIsTargetOfCurrentImage());
    setRWLcolorMatchings(copyList(other.getRWLcolorMatchings()));
    setCurrentMatchingTypeIndexRWL(other.getCurrentMatchingTypeIndexRWL());
    setSelectedRWLMonitorProfilePath(other.getSelectedRWLMonitorProfilePath());
    setPSColorMatchings(copyList(other.getPSColorMatchings()));
    setCurrentMatchingTypeIndexPS(other.getCurrentMatchingTypeIndexPS());
    setSelectedPSMonitorProfilePath(other.getSelectedPSMonitorProfilePath());
    setPSEColorMatchings(copyList(other.getPSEColorMatchings()));
    setCurrentMatchingTypeIndexPSE(other.getCurrentMatchingTypeIndexPSE());
    setSelectedPSEMonitorProfilePath(other.getSelectedPSEMonitorProfilePath());
    setPSLRColorMatchings(copyList(other.getPSLRColorMatchings()));
    setCurrentMatchingTypeIndexPSLR(other.getCurrentMatchingTypeIndexPSLR());
    setSelectedPSLRMonitorProfilePath(other.getSelectedPSLRMonitorProfilePath());
    setMQTColorMatchings(copyList(other.getMQTColorMatchings()));
    setCurrentMatchingTypeIndexMQT(other.getCurrentMatchingTypeIndexMQT());
    setSelectedMQTMonitorProfilePath(other.getSelectedMQTMonitorProfilePath());
    setProfileDirectoryPath(other.getProfileDirectoryPath());
    setUseOnlyApplyPreview(other.getUseOnlyApplyPreview());
    setUseSlotSizeSettingsLaunchOtherApp(other.getUseSlotSizeSettingsLaunchOtherApp());
    return *this;
}

std::shared_ptr<OtherSettings> OtherSettings::create() {
    return createInstance<OtherSettings, OtherSettingsBase>();
}

void OtherSettings::initializeAtStartup() {
    setRWLcolorMatchings(matchingList(true));
    setPSColorMatchings(matchingList(false));
    setPSEColorMatchings(matchingList(false));
    setPSLRColorMatchings(matchingList(false));
    setMQTColorMatchings(matchingList(false));
    setProfileDirectoryPath(ColorProfileUtils::systemProfileDirectoryPath());
    setIsShowPrintableArea(false);
    setIsShowUsingHightDefinition(false);
    setIsReflectColorAdjustInPreview(true);
    setIsTargetOfCurrentImage(true);
    setCurrentMatchingTypeRWL(DisplayColorMatchingType::Auto);
    setCurrentMatchingTypePS(DisplayColorMatchingType::OSSettings);
    setCurrentMatchingTypePSE(DisplayColorMatchingType::OSSettings);
    setCurrentMatchingTypePSLR(DisplayColorMatchingType::OSSettings);
    setCurrentMatchingTypeMQT(DisplayColorMatchingType::OSSettings);
    setUseOnlyApplyPreview(true);
    setUseSlotSizeSettingsLaunchOtherApp(false);
}

#define QMK_MATCHING_ACCESS_(Host, List)                                                           \
    void OtherSettings::setCurrentMatchingType##Host(DisplayColorMatchingType type) {              \
        if (const int32_t index = indexOf(get##List(), type); index >= 0) {                        \
            setCurrentMatchingTypeIndex##Host(index);                                              \
        }                                                                                          \
    }                                                                                              \
    DisplayColorMatchingType OtherSettings::getCurrentMatchingType##Host() const {                 \
        return typeAt(get##List(), getCurrentMatchingTypeIndex##Host());                           \
    }

QMK_MATCHING_ACCESS_(RWL, RWLcolorMatchings)
QMK_MATCHING_ACCESS_(PS, PSColorMatchings)
QMK_MATCHING_ACCESS_(PSE, PSEColorMatchings)
QMK_MATCHING_ACCESS_(PSLR, PSLRColorMatchings)
QMK_MATCHING_ACCESS_(MQT, MQTColorMatchings)

#undef QMK_MATCHING_ACCESS_

} // namespace qmk::model
