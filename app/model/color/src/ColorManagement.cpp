// The colour management's copies, start-up and the LRP questions.
#include "qmk/color/ColorManagement.h"

#include "ColorFavoriteSerializer.h"
#include "ColorModeList.h"
#include "HRPStatePolicy.h"
#include "MatchingMethodTable.h"
#include "PrinterProfileChoice.h"
#include "qmk/common/Environment.h"
#include "qmk/image/IImageCorrectionSettingAccessor.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/IPrinterAccessor.h"

namespace qmk::model {

// Holds the colour choices of a print job: the mode, the printer's profiles, the matching methods
// and the HRP and LRP states. initializeAtStartup stores the accessors and builds the modes;
// updatePrinterProfiles and updateMatchingMethods then fill their lists and keep the user's choice
// as long as the offer is unchanged. Profile and method are held as an index into a list, so the
// readers check the range before using it. Most rules live in helper classes, and favourites go
// through ColorFavoriteSerializer, with a flag that holds off mode changes meanwhile.
ColorManagement::ColorManagement(const ColorManagement& other)
    : ColorManagementBase()
    , IColorManagementAccessor()
    , IColorManagementModifier()
    , IColorManagementCorrectionAccessor()
    , IColorManagementCorrectionModifier()
    , IFavoriteDataSerializable() {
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

// The copy shares its ProfileData objects with this one, so a change to such an object shows in
// both. The copy constructor and assignment duplicate them instead.
std::shared_ptr<ColorManagement> ColorManagement::clone() const {
    auto copy = create();
    copy->shallowCopyFrom(*this);
    return copy;
}

void ColorManagement::shallowCopyFrom(const ColorManagement& other) {
    if (this != &other) {
        copyFrom(other, false);
    }
}

// The mode goes first because onCurrentColorModeChanged derives the HRP state and the two enable
// flags from it. Those are copied further down, so the other object's values have the last word.
void ColorManagement::copyFrom(const ColorManagement& other, bool deep) {
    setColorModes(other.getColorModes());
    setCurrentColorMode(other.getCurrentColorMode());
    if (deep) {
        ProfileDataList profiles;
        for (const auto& profile : other.getProfiles()) {
            // Null entries are kept as null. Dropping them would shift the list against the index
            // copied below.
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
    // The accessors are not owned: both objects point to the same ones, which must outlive them.
    images_ = other.images_;
    printer_ = other.printer_;
    printSettings_ = other.printSettings_;
    hrpAvailable_ = other.hrpAvailable_;
    // The key belongs to the copied list of methods. With both in step, the next
    // updateMatchingMethods keeps the list and the chosen index.
    lastColorModeAndRendering_ = other.lastColorModeAndRendering_;
}

void ColorManagement::initializeAtStartup(const IImageCorrectionSettingAccessor* images) {
    // Only the images are exchanged; printer and print settings are passed back in as they are.
    initializeAtStartup(images, printer_, printSettings_);
}

void ColorManagement::initializeAtStartup(const IImageCorrectionSettingAccessor* images,
                                          const IPrinterAccessor* printer,
                                          const IPrintSettingAccessor* printSettings) {
    images_ = images;
    printer_ = printer;
    printSettings_ = printSettings;
    // HRP availability is settled here and stays fixed until the next start-up call or copy. It
    // needs both the host application and at least one suitable image.
    hrpAvailable_ = Environment::launchAppType() == LaunchAppType::RawDevelopmentHost && images &&
                    images->hasHRPAvailableImage();
    // Only the modes are built here. Profiles and methods stay as they are until their update
    // methods are called.
    setColorModes(ColorModeList::build());
}

ColorModeAndRendering ColorManagement::createCurrentColorModeAndRendering() const {
    return MatchingMethodTable::colorModeAndRendering(getCurrentColorMode().get(), printSettings_);
}

void ColorManagement::changeColorModeToIccProfileIfNecessary(ColorModeAndRendering value) {
    // The new value is compared with the key of the last update, so this has to run before that
    // key is overwritten.
    if (MatchingMethodTable::crossesDriverIntents(static_cast<int32_t>(value),
                                                  lastColorModeAndRendering_)) {
        setCurrentColorModeToIccProfile();
    }
}

void ColorManagement::updateMatchingMethods() {
    changeColorModeToIccProfileIfNecessary(createCurrentColorModeAndRendering());
    // The value is worked out a second time because the line above may have switched the mode to
    // ICC.
    const auto value = static_cast<int32_t>(createCurrentColorModeAndRendering());
    // The flag is set before the early return, so it follows the mode even when the list stays.
    setIsMatchingMethodEnable(
        value == static_cast<int32_t>(ColorModeAndRendering::DriverMatchingWithPosterAndPro) ||
        isCurrentColorModeIccProfile());
    // An unchanged key keeps the list and with it the user's chosen index. An empty list is always
    // refilled, which deserializeToDefault relies on.
    if (!getMatchingMethods().empty() && value == lastColorModeAndRendering_) {
        return;
    }
    lastColorModeAndRendering_ = value;
    setMatchingMethods(MatchingMethodTable::methodsFor(value));
    // The old index would point into a different list, so the choice starts again at the first
    // method.
    setCurrentMatchingMethodIndex(0);
}

void ColorManagement::updatePrinterProfiles() {
    // With no printer to ask, the list and the choice held so far stay.
    if (printer_ == nullptr || printer_->getNumOfRegisteredPrinters() == 0) {
        return;
    }
    ProfileDataList offered;
    std::string media;
    printer_->printerProfiles(offered, media);
    const ProfileDataList held = getProfiles();
    // The same profiles and the same media profile mean that nothing is announced and the choice
    // stays.
    if (PrinterProfileChoice::sameOffer(held, getMediaProfileFileName(), offered, media)) {
        return;
    }
    // The choice has to be read before setProfiles replaces the list that its index points into.
    const auto previous = PrinterProfileChoice::previousChoice(held, getCurrentProfileIndex());
    setProfiles(offered);
    setMediaProfileFileName(media);
    // There is nothing to choose from, so the index is left alone; currentProfile checks the range
    // and gives null.
    if (offered.empty()) {
        return;
    }
    setFromObserverCurrentProfileIndex(PrinterProfileChoice::indexFor(previous, offered), nullptr);
}

bool ColorManagement::changeCurrentColorMode(std::shared_ptr<ColorMode> mode) {
    // While a favourite is being restored, a mode change from outside is refused. The serializer
    // calls setCurrentColorMode directly and is not held up.
    if (isDeserializingFavorite_) {
        return false;
    }
    setCurrentColorMode(std::move(mode));
    return true;
}

bool ColorManagement::changeCurrentProfileIndex(int32_t index) {
    // With three profiles 0 to 2 are accepted; -1 and 3 are refused and change nothing.
    if (index < 0 || static_cast<size_t>(index) >= getProfiles().size()) {
        return false;
    }
    setFromObserverCurrentProfileIndex(index, nullptr);
    return true;
}

// No range check here, unlike changeCurrentProfileIndex, so -1 can be used to choose no profile.
void ColorManagement::forceSetCurrentProfileIndex(int32_t index) {
    setFromObserverCurrentProfileIndex(index, nullptr);
}

bool ColorManagement::isCurrentColorModeIccProfile() const {
    const auto mode = getCurrentColorMode();
    return mode && mode->getId() == ColorModeID::ICCProfile;
}

bool ColorManagement::isCurrentColorModeDriverMatching() const {
    const auto mode = getCurrentColorMode();
    return mode && mode->getId() == ColorModeID::DriverMatching;
}

std::string ColorManagement::getColorModeName(ColorModeID id) const {
    return ColorModeList::nameOf(getColorModes(), id);
}

std::string ColorManagement::getMatchingMethodName(RenderingIntent intent) {
    return MatchingMethodTable::nameOf(intent);
}

void ColorManagement::onCurrentColorModeChanged() {
    const bool icc = isCurrentColorModeIccProfile();
    // The selection is read from the images first, and only when HRP is available; otherwise the
    // stored one stays.
    if (hrpAvailable_) {
        updateUsingHRPStateID();
    }
    setHRPStateID(HRPStatePolicy::controlState(hrpAvailable_, icc));
    // Only the permission follows the mode. The user's own setting is kept and counts again after
    // a return to ICC.
    setIsUsingBlackPointCompensationEnable(icc);
    setIsEnableSoftProofing(icc);
}

// If the list holds no ICC mode, the current mode stays.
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
    // The sign is tested before the cast, since -1 as size_t would be a huge number.
    if (index < 0 || static_cast<size_t>(index) >= profiles.size()) {
        return nullptr;
    }
    return profiles[static_cast<size_t>(index)];
}

std::shared_ptr<ProfileData> ColorManagement::currentProfileData() const {
    return currentProfile();
}

std::string ColorManagement::currentProfileFilePath() const {
    const auto profile = currentProfile();
    return profile ? profile->getFilePath() : std::string();
}

RenderingIntent ColorManagement::currentMatchingMethod() const {
    const auto methods = getMatchingMethods();
    const int32_t index = getCurrentMatchingMethodIndex();
    if (index < 0 || static_cast<size_t>(index) >= methods.size()) {
        // An empty list or an index outside it counts as Perceptual, so callers always get a
        // usable intent.
        return RenderingIntent::Perceptual;
    }
    return methods[static_cast<size_t>(index)];
}

std::string ColorManagement::currentMatchingMethodName() const {
    return getIsMatchingMethodEnable() ? getMatchingMethodName(currentMatchingMethod())
                                       : std::string();
}

bool ColorManagement::isColor() const {
    const auto mode = getCurrentColorMode();
    // No mode counts as colour, and so isMonochrome is false then.
    return !mode || mode->getIsColor();
}

bool ColorManagement::isMonochrome() const {
    return !isColor();
}

bool ColorManagement::isNecessaryToAcquireImages(ColorModeID mode) const {
    // No images are asked for in the middle of a restore. The overload for a favourite record does
    // not look at this flag.
    if (isDeserializingFavorite_) {
        return false;
    }
    return HRPStatePolicy::needsImagesAgain(hrpAvailable_, getUsingHRPStateID(),
                                            isCurrentColorModeIccProfile(), mode);
}

std::shared_ptr<ColorMode> ColorManagement::currentColorMode() const {
    return getCurrentColorMode();
}

bool ColorManagement::isMatchingMethodEnable() const {
    return getIsMatchingMethodEnable();
}

bool ColorManagement::useBlackCompensation() const {
    // The setting may still be on while the mode does not allow it, so both are needed.
    return getIsUsingBlackPointCompensationEnable() && getIsUsingBlackPointCompensation();
}

LRPSettingID ColorManagement::currentLRPSettingID() const {
    return getCurrentLrpSettingID();
}

StateID ColorManagement::hRPStateID() const {
    return getHRPStateID();
}

void ColorManagement::changeIsSoftProofing(bool on) {
    setIsSoftProofing(on);
}

void ColorManagement::updateCurrentMatchingMethodIndex(int32_t index) {
    setCurrentMatchingMethodIndex(index);
}

void ColorManagement::updateIsUsingBlackPointCompensation(bool on) {
    setIsUsingBlackPointCompensation(on);
}

void ColorManagement::updateLRPSettingWithHRPAll(bool all) {
    // False changes nothing; it does not switch LRP back on.
    if (all) {
        updateLRPSetting(false, LRPSettingID::Middle);
    }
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
    // All of these must hold: with LRP on but the level None, the answer is still false.
    return mode == ColorModeID::ICCProfile && hrpAvailable_ &&
           getUsingHRPStateID() != SelectionStateID::Off && getCurrentIsLRP() &&
           getCurrentLrpSettingID() != LRPSettingID::None;
}

MQTResult ColorManagement::serializeFavorite(favorite::FavoriteInfoData& data, Memento*) const {
    ColorFavoriteSerializer::serialize(*this, data.colorManagement);
    return MQTResult::Success;
}

bool ColorManagement::canDeserializeFavorite(const favorite::FavoriteInfoData& data) const {
    if (printer_ == nullptr) {
        return false;
    }
    // A collaborating favourite may come with an invalid colour part, because restoring it starts
    // from the defaults.
    return data.isCollabRelationFavorite() || data.colorManagement.isValid();
}

bool ColorManagement::isNecessaryToAcquireImages(const favorite::FavoriteInfoData* data) const {
    // Without a record the question is asked as if the mode were to become ICC.
    const ColorModeID next =
        data ? static_cast<ColorModeID>(data->colorManagement.currentColorMode.id)
             : ColorModeID::ICCProfile;
    return HRPStatePolicy::needsImagesAgain(hrpAvailable_, getUsingHRPStateID(),
                                            isCurrentColorModeIccProfile(), next);
}

// Must be paired with postDeserializeFavorite; until then changeCurrentColorMode refuses every
// mode.
void ColorManagement::preDeserializeFavorite() {
    isDeserializingFavorite_ = true;
}

void ColorManagement::postDeserializeFavorite() {
    isDeserializingFavorite_ = false;
}

void ColorManagement::onCurrentProfileIndexChanged() {
    // An index of -1 gives no profile, so the path remembered for a missing favourite profile
    // survives until a real choice.
    if (currentProfile()) {
        goneFavoriteProfilePath_.clear();
    }
}

void ColorManagement::deserializeToDefault() {
    goneFavoriteProfilePath_.clear();
    // The mode comes before the methods, which are derived from it. Emptying each list before its
    // update makes sure that it is refilled and not kept.
    setCurrentColorModeToIccProfile();
    setForSelfMatchingMethods({});
    updateMatchingMethods();
    setForSelfProfiles({});
    updatePrinterProfiles();
    setIsUsingBlackPointCompensation(false);
    setIsSoftProofing(false);
}

MQTResult ColorManagement::deserializeFavorite(const favorite::FavoriteInfoData& data,
                                               const Memento*) {
    return ColorFavoriteSerializer::deserialize(*this, data);
}

} // namespace qmk::model
