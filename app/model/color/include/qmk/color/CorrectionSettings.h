// The image corrections every preview and print applies: colour balance,
// brightness, contrast, highlight, shadow, the darker tone, the monochrome
// tone, contrast and point, and the five tone curves with the channel being
// edited. The image pipeline takes a copy per request and compares copies
// with isEqual; services change them through ICorrectionSettingsModifier,
// favourites save and restore them through the favourite record's part.
#pragma once

#include "qmk/color/ColorPropertyIds.h"
#include "qmk/color/ICorrectionSettingsAccessor.h"
#include "qmk/color/ICorrectionSettingsModifier.h"
#include "qmk/color/MonochromeData.h"
#include "qmk/color/ToneCurveSet.h"
#include "qmk/common/Point.h"
#include "qmk/common/Property.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/userdata/ColorFavoriteData.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class IClearCoatInfoProvider;

using MonochroToneList = std::vector<std::shared_ptr<MonochroToneData>>;
using MonochroContrastyList = std::vector<std::shared_ptr<MonochromeContrastyData>>;

class CorrectionSettingsBase : public Observable {
    QMK_MODEL_BASE(CorrectionSettingsBase)
    QMK_PROPERTY(int16_t, ColorBalanceC, CorrectionSettings_ColorBalanceC, 0)
    QMK_PROPERTY(int16_t, ColorBalanceY, CorrectionSettings_ColorBalanceY, 0)
    QMK_PROPERTY(int16_t, ColorBalanceM, CorrectionSettings_ColorBalanceM, 0)
    QMK_PROPERTY(int16_t, Brightness, CorrectionSettings_Brightness, 0)
    QMK_PROPERTY(int16_t, Contrast, CorrectionSettings_Contrast, 0)
    QMK_PROPERTY(int16_t, Highlight, CorrectionSettings_Highlight, 0)
    QMK_PROPERTY(int16_t, Shadow, CorrectionSettings_Shadow, 0)
    QMK_PROPERTY(bool, ApplyDarkerTone, CorrectionSettings_ApplyDarkerTone, false)
    QMK_PROPERTY(int16_t, DarkerToneValue, CorrectionSettings_DarkerToneValue, 0)
    QMK_PROPERTY(MonochroToneList, MonochroToneList, CorrectionSettings_MonochroToneList)
    QMK_PROPERTY(std::shared_ptr<MonochroToneData>, CurrentMonochroTone,
                 CorrectionSettings_CurrentMonochroTone)
    QMK_PROPERTY(MonochroContrastyList, MonochroContrastyList,
                 CorrectionSettings_MonochroContrastyList)
    QMK_PROPERTY(std::shared_ptr<MonochromeContrastyData>, CurrentMonochroContrasty,
                 CorrectionSettings_CurrentMonochroContrasty)
    QMK_PROPERTY(bool, CanMonochromeTone, CorrectionSettings_CanMonochromeTone, false)
    QMK_PROPERTY(std::shared_ptr<Point>, MonochromePoint, CorrectionSettings_MonochromePoint)
    QMK_PROPERTY(std::shared_ptr<ToneCurveSet>, ToneCurves, CorrectionSettings_ToneCurves)
    QMK_PROPERTY(ToneCurveChannelID, CurrentToneCurveChannelID,
                 CorrectionSettings_CurrentToneCurveChannelID, ToneCurveChannelID::RGB)
    QMK_PROPERTY(ToneCurveChannelID, CurrentColorToneCurveChannelID,
                 CorrectionSettings_CurrentColorToneCurveChannelID, ToneCurveChannelID::RGB)
    QMK_PROPERTY(ToneCurveChannelID, CurrentMonoToneCurveChannelID,
                 CorrectionSettings_CurrentMonoToneCurveChannelID, ToneCurveChannelID::Gray)
    QMK_PROPERTY(bool, ToneCurveResetFlag, CorrectionSettings_ToneCurveResetFlag, false)

public:
    // An empty tone-curve set.
    void initialize() override { setForSelfToneCurves(ToneCurveSet::create()); }
};

class CorrectionFavoriteSerializer;
class IColorManagementAccessor;
class ICorrectionPrintSettingAccessor;
class MonochromeToneCoupling;
class ToneCurveChannelMemory;

// The façade over the tone-and-point coupling (MonochromeToneCoupling), the
// tone-curve channel memory (ToneCurveChannelMemory) and the favourite part
// (CorrectionFavoriteSerializer). Main thread only.
class CorrectionSettings : public CorrectionSettingsBase,
                           public ICorrectionSettingsAccessor,
                           public ICorrectionSettingsModifier {
public:
    CorrectionSettings();
    // Everything of other with its tone curves (copyFrom).
    CorrectionSettings(const CorrectionSettings& other);
    CorrectionSettings& operator=(const CorrectionSettings& other);
    ~CorrectionSettings() override;

    // ---- creation and copies
    // The five curves, the tone and contrast presets and the defaults.
    static std::shared_ptr<CorrectionSettings> create();
    static std::shared_ptr<CorrectionSettings> create(const CorrectionSettings& other);
    // Without initialize, then copyFrom; without curves there is no
    // tone-curve set, the channels are 0, 0 and 4 and no accessors are set.
    std::shared_ptr<CorrectionSettings> clone(bool withToneCurves) const;
    std::shared_ptr<CorrectionSettings> cloneExceptToneCurves() const { return clone(false); }
    void apply(const CorrectionSettings& other, bool withToneCurves) {
        copyFrom(other, withToneCurves);
    }
    // Another object's corrections without its tone curves.
    void applyExceptSomeSettings(const CorrectionSettings& other) { copyFrom(other, false); }

    // The colour balances, brightness, contrast, highlight, shadow, the darker
    // tone and its value, the current tone, the current contrast, the
    // monochrome point and the tone curves all agree.
    bool isEqual(const CorrectionSettings& other) const;

    // ---- start-up and reset
    void initialize() override;
    // Neither is owned; both must outlive the corrections and their copies.
    void initializeAtStartup(const IColorManagementAccessor& colorManagement,
                             const ICorrectionPrintSettingAccessor& printSettings);
    // Neutral corrections, darker tone 2, the neutral tone and the contrasty contrast.
    void initializeToDefault();
    void resetCorrection() override { initializeToDefault(); }
    // Channel 0 (4 when the colour management is monochrome), then every
    // curve back to its defaults.
    void resetToneCurves();
    // ToneCurveResetFlag true, then false.
    void resetToneCurveIndex();
    void addObserverRecursiveForToneCurve(Observer* observer);
    void removeObserverRecursiveFromToneCurve(Observer* observer);

    // ---- tone-curve channel
    // The localised name of the channel; "" for none of the five.
    static std::string getToneCurveChannelName(ToneCurveChannelID channel);
    void changeCurrentToneCurveChannelID(ToneCurveChannelID channel);
    // The channel last chosen in the current kind of colour mode comes back;
    // not while a favourite is being restored.
    void updateCurrentColorToneCurveChannelID();

    // ---- tone-curve file
    // 14 without a tone-curve set; otherwise ToneCurveSet::load in the
    // current kind of mode (0 loaded, 14 unreadable, 15 malformed).
    MQTResult loadFromToneCurveFile(const std::string& path);
    // False without a tone-curve set or when the file cannot be written.
    bool saveToToneCurveFile(const std::string& path) const;

    // ---- favourites: the favourite record's correction part and whether
    // the record came from the collaborating application's relation file
    // (which restores the defaults)
    MQTResult serializeFavorite(favorite::CorrectionSettingsData& data) const;
    bool canDeserializeFavorite(const favorite::CorrectionSettingsData& data,
                                bool isCollabRelationFavorite) const;
    bool isNecessaryToAcquireImages() const { return false; }
    // Between the two, the relation updates keep the restored tone and channel.
    void preDeserializeFavorite() { isDeserializingFavorite_ = true; }
    void postDeserializeFavorite() { isDeserializingFavorite_ = false; }
    // The defaults, the default curves, and the reset flag pulsed.
    virtual void deserializeToDefault();
    // 0 restored; 10 an invalid record, nothing changed; 11 restored with a
    // substitute for a contrast or curves it could not use.
    MQTResult deserializeFavorite(const favorite::CorrectionSettingsData& data,
                                  bool isCollabRelationFavorite);

    // ---- ICorrectionSettingsAccessor
    std::shared_ptr<MonochroToneData> currentMonochroTone() const override {
        return getCurrentMonochroTone();
    }
    int brightness() const override { return getBrightness(); }
    int contrast() const override { return getContrast(); }
    int colorBalanceC() const override { return getColorBalanceC(); }
    int colorBalanceY() const override { return getColorBalanceY(); }
    int colorBalanceM() const override { return getColorBalanceM(); }
    std::shared_ptr<MonochromeContrastyData> currentMonochromeCantrastyData() const override {
        return getCurrentMonochroContrasty();
    }
    std::shared_ptr<Point> currentMonochroTonePoint() const override {
        return getMonochromePoint();
    }
    int highlight() const override { return getHighlight(); }
    int shadow() const override { return getShadow(); }
    bool applyDarkerTone() const override { return getApplyDarkerTone(); }
    // Asks the attached print settings; false when none are attached.
    bool isCurrentClearCoatExceptionWhite() const override;
    // Not owned; may be null. initializeAtStartup attaches the print settings.
    void setClearCoatInfoProvider(const IClearCoatInfoProvider* provider) { clearCoat_ = provider; }

    // ---- ICorrectionSettingsModifier
    void updateMonochromeTone() override;
    void updateCanMonochromeTone() override;
    void updateMonochromePoint(std::shared_ptr<Point> point) override;
    void updateBrightness(int value) override;
    void updateContrast(int value) override;
    void updataColorBalanceC(int value) override;
    void updataColorBalanceM(int value) override;
    void updataColorBalanceY(int value) override;
    void updateCurrentMonochroContrasty(std::shared_ptr<MonochromeContrastyData> data) override;
    void updateCurrentMonochroTone(std::shared_ptr<MonochroToneData> data) override;
    void updateHighlight(int value) override;
    void updatetShadow(int value) override;
    void updateApplyDarkerTone(bool apply) override;
    void updateDarkerToneValue(int value) override;

protected:
    void onCurrentMonochroToneChanged() override;
    void onMonochromePointChanged() override;

private:
    void copyFrom(const CorrectionSettings& other, bool withToneCurves);
    bool isColor() const;

    const IColorManagementAccessor* colorManagement_ = nullptr;
    const ICorrectionPrintSettingAccessor* printSettings_ = nullptr;
    const IClearCoatInfoProvider* clearCoat_ = nullptr;
    bool isDeserializingFavorite_ = false;
    std::unique_ptr<MonochromeToneCoupling> coupling_;
    std::unique_ptr<ToneCurveChannelMemory> channels_;
    std::unique_ptr<CorrectionFavoriteSerializer> favorite_;
};

} // namespace qmk::model
