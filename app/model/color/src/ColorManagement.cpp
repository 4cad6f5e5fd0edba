// The colour management's copies, start-up and the LRP questions.
#include "qmk/color/ColorManagement.h"

#include "qmk/common/Environment.h"
#include "qmk/image/IImageCorrectionSettingAccessor.h"

namespace qmk::model {

std::shared_ptr<ProfileData> ProfileData::create(const std::string& fileName,
                                                 const std::string& filePath,
                                                 const std::string& description, bool isAuto) {
    auto profile = createInstance<ProfileData, ProfileDataBase>();
    profile->setFileName(fileName);
    profile->setFilePath(filePath);
    profile->setDescription(description);
    profile->setIsAuto(isAuto);
    return profile;
}

std::shared_ptr<ProfileData> ProfileData::create(const ProfileData& other, bool isAuto) {
    return create(other.getFileName(), other.getFilePath(), other.getDescription(), isAuto);
}

ColorManagement::ColorManagement(const ColorManagement& other)
    : ColorManagementBase()
    , IColorManagementCorrectionAccessor() {
    copyFrom(other, true);
}

ColorManagement& ColorManagement::operator=(const ColorManagement& other) {
    if (this != &other) {
        copyFrom(other, true);
    }
    return *this;
}

ColorManagement::~ColorManagement() = default;

std::shared_ptr<ColorManagement> ColorManagement::create() {
    return createInstance<ColorManagement, ColorManagementBase>();
}

std::shared_ptr<ColorManagement> ColorManagement::create(const ColorManagement& other) {
    return createInstance<ColorManagement, ColorManagementBase>(other);
}

void ColorManagement::copyFrom(const ColorManagement& other, bool deep) {
    setColorModes(other.getColorModes());
    setCurrentColorMode(other.getCurrentColorMode());
    if (deep) {
        ProfileDataList profiles;
        for (const auto& profile : other.getProfiles()) {
            profiles.push_back(profile ? ProfileData::create(*profile, false) : nullptr);
        }
        setProfiles(std::move(profiles));
    } else {
        setProfiles(other.getProfiles());
    }
    // Observers hear of the index even when it is unchanged.
    setFromObserverCurrentProfileIndex(other.getCurrentProfileIndex(), nullptr);
    setMediaProfileFileName(other.getMediaProfileFileName());
    setMatchingMethods(other.getMatchingMethods());
    setCurrentMatchingMethodIndex(other.getCurrentMatchingMethodIndex());
    setIsMatchingMethodEnable(other.getIsMatchingMethodEnable());
    setIsUsingBlackPointCompensation(other.getIsUsingBlackPointCompensation());
    setIsUsingBlackPointCompensationEnable(other.getIsUsingBlackPointCompensationEnable());
    setUsingHRPStateID(other.getUsingHRPStateID());
    setHRPStateID(other.getHRPStateID());
    setIsSoftProofing(other.getIsSoftProofing());
    setCurrentIsLRP(other.getCurrentIsLRP());
    setCurrentLrpSettingID(other.getCurrentLrpSettingID());
    setIsEnableSoftProofing(other.getIsEnableSoftProofing());
    images_ = other.images_;
    hrpAvailable_ = other.hrpAvailable_;
    lastColorModeAndRendering_ = other.lastColorModeAndRendering_;
}

void ColorManagement::initializeAtStartup(const IImageCorrectionSettingAccessor* images) {
    images_ = images;
    hrpAvailable_ = Environment::launchAppType() == LaunchAppType::RawDevelopmentHost && images &&
                    images->hasHRPAvailableImage();
    struct ModeRow {
        ColorModeID id;
        bool isColor;
        bool usesProfile;
    };
    constexpr ModeRow rows[] = {
        {ColorModeID::ICCProfile, true, true},
        {ColorModeID::DriverMatching, true, false},
        {ColorModeID::NoColorMode, true, false},
        {ColorModeID::Grayscale, false, false},
    };
    ColorModes modes;
    for (const ModeRow& row : rows) {
        auto mode = ColorMode::create();
        mode->setId(row.id);
        mode->setIsColor(row.isColor);
        mode->setIsMonochrome(!row.isColor);
        mode->setIsUsingProfile(row.usesProfile);
        modes.push_back(mode);
    }
    setColorModes(std::move(modes));
}

void ColorManagement::setCurrentColorModeToIccProfile() {
    for (const auto& mode : getColorModes()) {
        if (mode && mode->getId() == ColorModeID::ICCProfile) {
            setCurrentColorMode(mode);
            return;
        }
    }
}

std::shared_ptr<ProfileData> ColorManagement::currentProfile() const {
    const auto profiles = getProfiles();
    const int32_t index = getCurrentProfileIndex();
    if (index < 0 || static_cast<size_t>(index) >= profiles.size()) {
        return nullptr;
    }
    return profiles[static_cast<size_t>(index)];
}

std::string ColorManagement::currentProfileFilePath() const {
    const auto profile = currentProfile();
    return profile ? profile->getFilePath() : std::string();
}

RenderingIntent ColorManagement::currentMatchingMethod() const {
    const auto methods = getMatchingMethods();
    const int32_t index = getCurrentMatchingMethodIndex();
    if (index < 0 || static_cast<size_t>(index) >= methods.size()) {
        return RenderingIntent::Perceptual;
    }
    return methods[static_cast<size_t>(index)];
}

void ColorManagement::updateLRPSetting(bool on, LRPSettingID level) {
    setCurrentIsLRP(on);
    setCurrentLrpSettingID(level);
}

void ColorManagement::updateUsingHRPStateID() {
    if (images_) {
        setUsingHRPStateID(static_cast<SelectionStateID>(images_->getUseHRPStateID()));
    }
}

bool ColorManagement::isLRP() const {
    const auto mode = getCurrentColorMode();
    return mode && isLRP(mode->getId());
}

bool ColorManagement::isLRP(ColorModeID mode) const {
    return mode == ColorModeID::ICCProfile && hrpAvailable_ &&
           getUsingHRPStateID() != SelectionStateID::Off && getCurrentIsLRP() &&
           getCurrentLrpSettingID() != LRPSettingID::None;
}

} // namespace qmk::model
