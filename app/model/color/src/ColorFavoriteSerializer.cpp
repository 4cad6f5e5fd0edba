// ColorFavoriteSerializer.
#include "ColorFavoriteSerializer.h"

#include "ColorModeList.h"
#include "PrinterProfileChoice.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/common/FileSystemUtils.h"

#include <algorithm>

namespace qmk::model {

// Writes the colour state of a ColorManagement into a favourite record and restores it from one.
// Restoring runs in a fixed order: colour mode, profile, matching method, soft proofing, black
// point compensation, because the later values depend on the mode. The lists of profiles and
// methods are rebuilt by the model itself, and the saved choice is then looked up in them. Each
// part reports whether its value was found, replaced or could not be applied, and deserialize
// merges these into one result.
void ColorFavoriteSerializer::serialize(const ColorManagement& model,
                                        favorite::ColorManagementData& data) {
    if (const auto mode = model.getCurrentColorMode()) {
        data.currentColorMode.id = static_cast<int32_t>(mode->getId());
        data.currentColorMode.name = mode->getName();
        // The profile, black point and soft proofing fields are written only for an ICC mode. In
        // other modes they stay as the caller handed the record in.
        if (mode->getId() == ColorModeID::ICCProfile) {
            if (const auto profile = model.currentProfile()) {
                data.currentProfile.isAuto = profile->getIsAuto();
                data.currentProfile.fileName = profile->getFileName();
                data.currentProfile.filePath = profile->getFilePath();
            }
            data.canUsingBlackPointCompensation = true;
            data.canSoftProofing = true;
            data.isUsingBlackPointCompensation = model.getIsUsingBlackPointCompensation();
            data.isSoftProofing = model.getIsSoftProofing();
        }
    }
    const RenderingIntent intent = model.currentMatchingMethod();
    data.currentMatchingMethod.id = static_cast<int32_t>(intent);
    data.currentMatchingMethod.name = ColorManagement::getMatchingMethodName(intent);
    data.canHRP = model.getHRPStateID() == StateID::Enabled;
    // Each flag needs the one before it. If the HRP control is not enabled, isHRP and isLRP are
    // both false and the level is Middle, even when the model still holds LRP as on.
    data.isHRP = data.canHRP && model.getUsingHRPStateID() != SelectionStateID::Off;
    data.isLRP = data.isHRP && model.getCurrentIsLRP();
    data.lrpSettingID = data.isLRP ? static_cast<int32_t>(model.getCurrentLrpSettingID())
                                   : static_cast<int32_t>(LRPSettingID::Middle);
}

MQTResult ColorFavoriteSerializer::deserialize(ColorManagement& model,
                                               const favorite::FavoriteInfoData& data) {
    const favorite::ColorManagementData& saved = data.colorManagement;
    const bool collaborating = data.isCollabRelationFavorite();
    if (collaborating) {
        // A collaborating favourite starts from the defaults and need not pass isValid; its saved
        // mode, profile and method are still applied on top.
        model.deserializeToDefault();
    } else if (!saved.isValid()) {
        return MQTResult::FavoriteNotApplied;
    }

    MQTResult modeResult = MQTResult::Success;
    const auto modes = model.getColorModes();
    auto mode = ColorModeList::find(modes, static_cast<ColorModeID>(saved.currentColorMode.id));
    if (!mode) {
        // A mode that is not offered is replaced by the first one, or by null when the list is
        // empty.
        mode = modes.empty() ? nullptr : modes.front();
        modeResult = MQTResult::FavoriteSubstituted;
    }
    // The mode has to be set before the next two steps: restoreProfile asks whether it is ICC, and
    // the list of methods is derived from it.
    model.setCurrentColorMode(mode);

    const MQTResult profileResult = restoreProfile(model, saved.currentProfile);
    // This stops the restore at once. The new mode stays set, while the saved method, soft
    // proofing and black point are not applied.
    if (profileResult == MQTResult::FavoriteNotApplied) {
        return MQTResult::FavoriteNotApplied;
    }
    const MQTResult methodResult =
        restoreMatchingMethod(model, saved.currentMatchingMethod.id, collaborating);

    // The model's mode is asked, not the record's, since the saved one may have been replaced
    // above.
    model.setIsSoftProofing(model.isCurrentColorModeIccProfile() && saved.isSoftProofing);

    // The method's result outranks the profile's, and that the mode's. If only the mode was
    // replaced, the first two are Success and FavoriteSubstituted still comes through.
    const MQTResult result = methodResult != MQTResult::Success    ? methodResult
                             : profileResult != MQTResult::Success ? profileResult
                                                                   : modeResult;
    // Black point compensation stays off here, as deserializeToDefault left it.
    if (collaborating) {
        return result;
    }
    // A saved "on" that the mode does not allow counts as a replaced value; a saved "off" loses
    // nothing and keeps the result so far.
    if (!model.getIsUsingBlackPointCompensationEnable()) {
        model.setIsUsingBlackPointCompensation(false);
        return saved.isUsingBlackPointCompensation ? MQTResult::FavoriteSubstituted : result;
    }
    model.setIsUsingBlackPointCompensation(saved.isUsingBlackPointCompensation);
    return result;
}

MQTResult ColorFavoriteSerializer::restoreProfile(ColorManagement& model,
                                                  const favorite::ProfileDataData& saved) {
    model.goneFavoriteProfilePath_.clear();
    // Emptying the list and the index first keeps the old choice from being carried over by
    // updatePrinterProfiles. Without a registered printer that call fills nothing in, and the list
    // is still empty below.
    model.setForSelfProfiles({});
    model.setFromObserverCurrentProfileIndex(-1, nullptr);
    model.updatePrinterProfiles();
    const auto profiles = model.getProfiles();
    if (profiles.empty()) {
        return MQTResult::FavoriteSubstituted;
    }
    const int32_t index = PrinterProfileChoice::savedIndex(profiles, saved.isAuto, saved.filePath);
    // The automatic entry needs no file, any other must still exist on disk. The index is tested
    // first because -1 must not reach the subscript.
    const bool usable =
        index >= 0 &&
        (profiles[size_t(index)]->getIsAuto() ||
         common::FileSystemUtils::isFileExist(profiles[size_t(index)]->getFilePath()));
    if (usable) {
        model.setFromObserverCurrentProfileIndex(index, nullptr);
        return MQTResult::Success;
    }
    if (model.isCurrentColorModeIccProfile()) {
        // The new list chose its automatic entry; the saved profile is gone,
        // so none stays chosen rather than a profile the favourite did not name.
        model.setFromObserverCurrentProfileIndex(-1, nullptr);
        // The path is kept so that the missing profile can still be named;
        // onCurrentProfileIndexChanged clears it once a profile is really chosen.
        model.goneFavoriteProfilePath_ = saved.filePath;
        return MQTResult::FavoriteNotApplied;
    }
    // Outside the ICC mode a missing profile is no failure, so the first entry will do.
    model.setFromObserverCurrentProfileIndex(0, nullptr);
    return MQTResult::Success;
}

MQTResult ColorFavoriteSerializer::restoreMatchingMethod(ColorManagement& model,
                                                         int32_t savedIntent, bool collaborating) {
    // updateMatchingMethods keeps its list when that is filled and the key is unchanged. Emptying
    // the one and resetting the other forces a new list for the restored mode.
    model.setForSelfMatchingMethods({});
    model.lastColorModeAndRendering_ = -1;
    model.setCurrentMatchingMethodIndex(-1);
    model.updateMatchingMethods();
    int32_t intent = savedIntent;
    // The key was refreshed by the call above, so it describes the mode now set. The translation
    // is needed only for this key; under others the saved intent is looked up as it is.
    if (collaborating &&
        model.lastColorModeAndRendering_ ==
            static_cast<int32_t>(ColorModeAndRendering::DriverMatchingWithPosterAndPro)) {
        // The collaborating application saves the plain intents.
        if (intent == static_cast<int32_t>(RenderingIntent::Perceptual)) {
            intent = static_cast<int32_t>(RenderingIntent::PerceptualPhotograph);
        } else if (intent == static_cast<int32_t>(RenderingIntent::RelativeColorimetric)) {
            intent = static_cast<int32_t>(RenderingIntent::Saturation);
        }
    }
    const auto methods = model.getMatchingMethods();
    const auto found =
        std::find(methods.begin(), methods.end(), static_cast<RenderingIntent>(intent));
    if (found == methods.end()) {
        model.setCurrentMatchingMethodIndex(0);
        return MQTResult::FavoriteSubstituted;
    }
    // The distance from the start is the index: a match in third place gives 2.
    model.setCurrentMatchingMethodIndex(static_cast<int32_t>(found - methods.begin()));
    return MQTResult::Success;
}

} // namespace qmk::model
