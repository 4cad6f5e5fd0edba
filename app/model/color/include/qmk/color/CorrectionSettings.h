// The image corrections every preview and print applies: colour balance,
// brightness, contrast, highlight, shadow, the darker tone, the monochrome
// tone, contrast and point, and the five tone curves. The image pipeline
// takes a copy per request and compares copies with isEqual.
#pragma once

#include "qmk/color/ColorPropertyIds.h"
#include "qmk/color/MonochromeData.h"
#include "qmk/color/ToneCurveSet.h"
#include "qmk/common/Point.h"
#include "qmk/common/Property.h"
#include "qmk/image/ColorTypes.h"

#include <cstdint>
#include <memory>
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

class CorrectionSettings : public CorrectionSettingsBase {
public:
    CorrectionSettings() = default;
    // Everything of other with its tone curves (copyFrom).
    CorrectionSettings(const CorrectionSettings& other);
    CorrectionSettings& operator=(const CorrectionSettings& other);
    ~CorrectionSettings() override;

    // The five curves, the tone and contrast presets and the defaults.
    static std::shared_ptr<CorrectionSettings> create();
    static std::shared_ptr<CorrectionSettings> create(const CorrectionSettings& other);
    std::shared_ptr<CorrectionSettings> clone(bool withToneCurves) const;
    std::shared_ptr<CorrectionSettings> cloneExceptToneCurves() const { return clone(false); }

    void initialize() override;
    // Neutral corrections, darker tone 2, the neutral tone and the contrasty contrast.
    void initializeToDefault();
    void resetCorrection() { initializeToDefault(); }
    // Channel 0 (4 when monochrome is known), then every curve back to its defaults.
    void resetToneCurves();

    // The colour balances, brightness, contrast, highlight, shadow, the darker
    // tone and its value, the current tone, the current contrast, the
    // monochrome point and the tone curves all agree.
    bool isEqual(const CorrectionSettings& other) const;

    // Asks the attached provider; false when none is attached.
    bool isCurrentClearCoatExceptionWhite() const;
    // Not owned; may be null.
    void setClearCoatInfoProvider(const IClearCoatInfoProvider* provider) { clearCoat_ = provider; }

protected:
    void onCurrentMonochroToneChanged() override;
    void onMonochromePointChanged() override;

private:
    void copyFrom(const CorrectionSettings& other, bool withToneCurves);

    const IClearCoatInfoProvider* clearCoat_ = nullptr;
    bool isSettingMonochromePoint_ = false;
    bool isSettingMonochroTone_ = false;
};

} // namespace qmk::model
