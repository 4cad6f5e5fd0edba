// The colour-management choices: colour mode, printer profile, matching
// method, black point compensation, soft proofing and the HRP and LRP state.
// A façade over its parts: the colour modes (ColorModeList), the matching
// methods (MatchingMethodTable), the printer's profiles
// (PrinterProfileChoice), the HRP state (HRPStatePolicy) and the favourite
// record (ColorFavoriteSerializer). The image pipeline takes a copy of it per
// request. Main thread.
#pragma once

#include "qmk/color/ColorMode.h"
#include "qmk/color/ColorModeAndRendering.h"
#include "qmk/color/ColorPropertyIds.h"
#include "qmk/color/IColorManagementAccessor.h"
#include "qmk/color/IColorManagementCorrectionAccessor.h"
#include "qmk/color/IColorManagementCorrectionModifier.h"
#include "qmk/color/IColorManagementModifier.h"
#include "qmk/color/ProfileData.h"
#include "qmk/common/Property.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/layout/IFavoriteDataSerializable.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class IImageCorrectionSettingAccessor;
class IPrintSettingAccessor;
class IPrinterAccessor;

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

class ColorManagement : public ColorManagementBase,
                        public IColorManagementAccessor,
                        public IColorManagementModifier,
                        public IColorManagementCorrectionAccessor,
                        public IColorManagementCorrectionModifier,
                        public IFavoriteDataSerializable {
public:
    ColorManagement() = default;
    // Deep copies: the same colour-mode objects, new profile entries (not
    // automatic), every other value, the accessors and the start-up state.
    ColorManagement(const ColorManagement& other);
    ColorManagement& operator=(const ColorManagement& other);
    ~ColorManagement() override;

    static std::shared_ptr<ColorManagement> create();
    static std::shared_ptr<ColorManagement> create(const ColorManagement& other);
    // A shallow copy: the same colour-mode and profile objects.
    std::shared_ptr<ColorManagement> clone() const;
    void shallowCopyFrom(const ColorManagement& other);

    // Stores the image root's view and whether any image can take HDR print
    // (only when launched by the RAW-development host), and builds the four
    // colour modes with their names. The current mode stays unset.
    void initializeAtStartup(const IImageCorrectionSettingAccessor* images);
    // The same with the printer and the print settings (not owned, may be
    // null), which the profile list and the matching methods follow.
    void initializeAtStartup(const IImageCorrectionSettingAccessor* images,
                             const IPrinterAccessor* printer,
                             const IPrintSettingAccessor* printSettings);

    // The matching methods for the colour mode and the printer's intents;
    // a move between the printers' two kinds of driver matching puts the
    // mode back to ICC profile.
    void updateMatchingMethods();
    // The printer's profiles for the current media; the choice follows its
    // path or the automatic entry. Nothing without a registered printer or
    // when the offer is unchanged.
    void updatePrinterProfiles();
    // False, and nothing changes, while a favourite is being applied.
    bool changeCurrentColorMode(std::shared_ptr<ColorMode> mode);
    // False for an index outside the list; observers hear of every success.
    bool changeCurrentProfileIndex(int32_t index);
    void forceSetCurrentProfileIndex(int32_t index);
    // The first colour mode with id 0 becomes current; nothing without one.
    void setCurrentColorModeToIccProfile();
    void changeColorModeToIccProfileIfNecessary(ColorModeAndRendering value);
    bool isCurrentColorModeIccProfile() const;
    bool isCurrentColorModeDriverMatching() const;
    std::string getColorModeName(ColorModeID id) const;
    static std::string getMatchingMethodName(RenderingIntent intent);
    ColorModeAndRendering createCurrentColorModeAndRendering() const;

    // Null when the index is outside the profile list.
    std::shared_ptr<ProfileData> currentProfile() const;
    // Empty when there is no current profile.
    std::string currentProfileFilePath() const;
    // The printer profile a favourite named in the ICC-profile mode whose file
    // was gone, so that none is chosen; empty again once a profile is chosen,
    // the defaults are set or another favourite is applied.
    const std::string& goneFavoriteProfilePath() const { return goneFavoriteProfilePath_; }

    // IColorManagementAccessor
    bool isColor() const override;
    bool isMonochrome() const override;
    bool isNecessaryToAcquireImages(ColorModeID mode) const override;
    std::shared_ptr<ColorMode> currentColorMode() const override;
    std::shared_ptr<ProfileData> currentProfileData() const override;
    // 0 when the index is outside the matching-method list.
    RenderingIntent currentMatchingMethod() const override;
    std::string currentMatchingMethodName() const override;
    bool isMatchingMethodEnable() const override;
    bool useBlackCompensation() const override;
    LRPSettingID currentLRPSettingID() const override;
    StateID hRPStateID() const override;

    // IColorManagementModifier
    void changeIsSoftProofing(bool on) override;
    void updateCurrentMatchingMethodIndex(int32_t index) override;
    void updateIsUsingBlackPointCompensation(bool on) override;

    // A current ICC-profile mode, an image able to take HDR print, some image
    // using it, LRP on at a level other than none.
    bool isLRP() const override;
    bool isLRP(ColorModeID mode) const override;

    // IColorManagementCorrectionModifier: sets CurrentIsLRP, then
    // CurrentLrpSettingID; UsingHRPStateID from the image root's HRP
    // selection; with every image on HRP, LRP off at the middle level.
    void updateLRPSetting(bool on, LRPSettingID level) override;
    void updateUsingHRPStateID() override;
    void updateLRPSettingWithHRPAll(bool all) override;

    // IFavoriteDataSerializable: the colour part of the record. Restoring
    // answers 10 for an invalid record or a chosen ICC profile that is gone,
    // 11 when a saved value had to be replaced.
    MQTResult serializeFavorite(favorite::FavoriteInfoData& data, Memento* memento) const override;
    bool canDeserializeFavorite(const favorite::FavoriteInfoData& data) const override;
    bool isNecessaryToAcquireImages(const favorite::FavoriteInfoData* data) const override;
    void preDeserializeFavorite() override;
    void postDeserializeFavorite() override;
    void deserializeToDefault() override;
    MQTResult deserializeFavorite(const favorite::FavoriteInfoData& data,
                                  const Memento* memento) override;

protected:
    // The HRP control and the enablement of black point compensation and
    // soft proofing follow the mode.
    void onCurrentColorModeChanged() override;
    // A chosen profile ends what a favourite's gone profile left.
    void onCurrentProfileIndexChanged() override;

private:
    friend class ColorFavoriteSerializer;

    void copyFrom(const ColorManagement& other, bool deep);

    const IImageCorrectionSettingAccessor* images_ = nullptr;
    const IPrinterAccessor* printer_ = nullptr;
    const IPrintSettingAccessor* printSettings_ = nullptr;
    bool hrpAvailable_ = false;
    bool isDeserializingFavorite_ = false;
    std::string goneFavoriteProfilePath_;
    int32_t lastColorModeAndRendering_ = 0;
};

} // namespace qmk::model
