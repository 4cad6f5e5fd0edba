// The colour-management choices: colour mode, printer profile, matching
// method, black point compensation, soft proofing and the HRP and LRP state.
// The image pipeline takes a copy of it per request.
#pragma once

#include "qmk/color/ColorMode.h"
#include "qmk/color/ColorPropertyIds.h"
#include "qmk/color/IColorManagementCorrectionAccessor.h"
#include "qmk/color/ProfileData.h"
#include "qmk/common/Property.h"
#include "qmk/image/ColorTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class IImageCorrectionSettingAccessor;

using ColorModes = std::vector<std::shared_ptr<ColorMode>>;
using ProfileDataList = std::vector<std::shared_ptr<ProfileData>>;
using RenderingIntents = std::vector<RenderingIntent>;

class ColorManagementBase : public Observable {
    QMK_MODEL_BASE(ColorManagementBase)
    QMK_PROPERTY(ColorModes, ColorModes, ColorManagement_ColorModes)
    QMK_PROPERTY(std::shared_ptr<ColorMode>, CurrentColorMode, ColorManagement_CurrentColorMode)
    QMK_PROPERTY(ProfileDataList, Profiles, ColorManagement_Profiles)
    QMK_PROPERTY(int32_t, CurrentProfileIndex, ColorManagement_CurrentProfileIndex, -1)
    QMK_PROPERTY(std::string, MediaProfileFileName, ColorManagement_MediaProfileFileName)
    QMK_PROPERTY(RenderingIntents, MatchingMethods, ColorManagement_MatchingMethods)
    QMK_PROPERTY(int32_t, CurrentMatchingMethodIndex, ColorManagement_CurrentMatchingMethodIndex,
                 -1)
    QMK_PROPERTY(bool, IsMatchingMethodEnable, ColorManagement_IsMatchingMethodEnable, false)
    QMK_PROPERTY(bool, IsUsingBlackPointCompensation, ColorManagement_IsUsingBlackPointCompensation,
                 false)
    QMK_PROPERTY(bool, IsUsingBlackPointCompensationEnable,
                 ColorManagement_IsUsingBlackPointCompensationEnable, false)
    QMK_PROPERTY(SelectionStateID, UsingHRPStateID, ColorManagement_UsingHRPStateID,
                 SelectionStateID::Off)
    QMK_PROPERTY(StateID, HRPStateID, ColorManagement_HRPStateID, StateID::Hidden)
    QMK_PROPERTY(bool, IsSoftProofing, ColorManagement_IsSoftProofing, false)
    QMK_PROPERTY(bool, CurrentIsLRP, ColorManagement_CurrentIsLRP, false)
    QMK_PROPERTY(LRPSettingID, CurrentLrpSettingID, ColorManagement_CurrentLrpSettingID,
                 LRPSettingID::Middle)
    QMK_PROPERTY(bool, IsEnableSoftProofing, ColorManagement_IsEnableSoftProofing, false)
};

class ColorManagement : public ColorManagementBase, public IColorManagementCorrectionAccessor {
public:
    ColorManagement() = default;
    // Deep copies: the same colour-mode objects, new profile entries (not
    // automatic), every other value, the accessor and the start-up state.
    ColorManagement(const ColorManagement& other);
    ColorManagement& operator=(const ColorManagement& other);
    ~ColorManagement() override;

    static std::shared_ptr<ColorManagement> create();
    static std::shared_ptr<ColorManagement> create(const ColorManagement& other);

    // Stores the image root's view and whether any image can take HDR print
    // (only when launched by the RAW-development host), and builds the four
    // colour modes. The current mode stays unset.
    void initializeAtStartup(const IImageCorrectionSettingAccessor* images);

    // The first colour mode with id 0 becomes current; nothing without one.
    void setCurrentColorModeToIccProfile();
    // Null when the index is outside the profile list.
    std::shared_ptr<ProfileData> currentProfile() const;
    // Empty when there is no current profile.
    std::string currentProfileFilePath() const;
    // 0 when the index is outside the matching-method list.
    RenderingIntent currentMatchingMethod() const;
    // Sets CurrentIsLRP, then CurrentLrpSettingID.
    void updateLRPSetting(bool on, LRPSettingID level);
    // UsingHRPStateID from the image root's HRP selection.
    void updateUsingHRPStateID();

    // A current ICC-profile mode, an image able to take HDR print, some image
    // using it, LRP on at a level other than none.
    bool isLRP() const override;
    bool isLRP(ColorModeID mode) const override;

private:
    void copyFrom(const ColorManagement& other, bool deep);

    const IImageCorrectionSettingAccessor* images_ = nullptr;
    bool hrpAvailable_ = false;
    int32_t lastColorModeAndRendering_ = 0;
};

} // namespace qmk::model
