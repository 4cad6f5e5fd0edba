// The corrections: the presets built at creation, copies, the coupling of
// the monochrome tone and point, and equality of what reaches the pixels.
#include "qmk/color/CorrectionSettings.h"

#include "qmk/color/IClearCoatInfoProvider.h"

namespace qmk::model {

namespace {

// Restores a flag when the scope ends, also when an exception passes.
class FlagScope {
public:
    FlagScope(bool& flag, bool value)
        : flag_(flag)
        , saved_(flag) {
        flag_ = value;
    }
    ~FlagScope() { flag_ = saved_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool saved_;
};

bool samePoint(const std::shared_ptr<Point>& a, const std::shared_ptr<Point>& b) {
    return a == b || (a && b && a->isEqual(*b));
}

} // namespace

bool MonochroToneData::isEqual(const MonochroToneData& other) const {
    return getId() == other.getId() && getName() == other.getName() &&
           samePoint(getPoint(), other.getPoint());
}

CorrectionSettings::CorrectionSettings(const CorrectionSettings& other)
    : CorrectionSettingsBase() {
    copyFrom(other, true);
}

CorrectionSettings& CorrectionSettings::operator=(const CorrectionSettings& other) {
    if (this != &other) {
        copyFrom(other, true);
    }
    return *this;
}

CorrectionSettings::~CorrectionSettings() = default;

std::shared_ptr<CorrectionSettings> CorrectionSettings::create() {
    return createInstance<CorrectionSettings, CorrectionSettingsBase>();
}

std::shared_ptr<CorrectionSettings> CorrectionSettings::create(const CorrectionSettings& other) {
    auto settings = create();
    if (settings.get() != &other) {
        settings->copyFrom(other, true);
    }
    return settings;
}

std::shared_ptr<CorrectionSettings> CorrectionSettings::clone(bool withToneCurves) const {
    auto settings = std::make_shared<CorrectionSettings>();
    settings->copyFrom(*this, withToneCurves);
    return settings;
}

void CorrectionSettings::initialize() {
    CorrectionSettingsBase::initialize();
    auto curves = getToneCurves();
    curves->setRgb(ToneCurve::create(ToneCurveChannelID::RGB, {}));
    curves->setRed(ToneCurve::create(ToneCurveChannelID::Red, {}));
    curves->setGreen(ToneCurve::create(ToneCurveChannelID::Green, {}));
    curves->setBlue(ToneCurve::create(ToneCurveChannelID::Blue, {}));
    curves->setGray(ToneCurve::create(ToneCurveChannelID::Gray, {}));

    MonochroToneList tones;
    for (const auto& [id, x] : {std::pair{1, -30}, {2, 0}, {3, 30}, {4, 0}}) {
        auto tone = MonochroToneData::create();
        tone->setId(id);
        tone->setPoint(Point::create(x, 0));
        tones.push_back(tone);
    }
    setMonochroToneList(std::move(tones));
    MonochroContrastyList contrasts;
    for (int id = -3; id <= 1; ++id) {
        auto contrast = MonochromeContrastyData::create();
        contrast->setId(id);
        contrasts.push_back(contrast);
    }
    setMonochroContrastyList(std::move(contrasts));
    resetCorrection();
    resetToneCurves();
}

void CorrectionSettings::initializeToDefault() {
    setColorBalanceC(0);
    setColorBalanceY(0);
    setColorBalanceM(0);
    setBrightness(0);
    setContrast(0);
    setHighlight(0);
    setShadow(0);
    setApplyDarkerTone(false);
    setDarkerToneValue(2);
    for (const auto& tone : getMonochroToneList()) {
        if (tone && tone->getId() == 2) {
            setCurrentMonochroTone(tone);
            break;
        }
    }
    for (const auto& contrast : getMonochroContrastyList()) {
        if (contrast && contrast->getId() == 0) {
            setCurrentMonochroContrasty(contrast);
            break;
        }
    }
}

void CorrectionSettings::resetToneCurves() {
    setCurrentToneCurveChannelID(ToneCurveChannelID::RGB);
    setCurrentColorToneCurveChannelID(ToneCurveChannelID::RGB);
    setCurrentMonoToneCurveChannelID(ToneCurveChannelID::Gray);
    if (auto curves = getToneCurves()) {
        curves->reset();
    }
}

void CorrectionSettings::copyFrom(const CorrectionSettings& other, bool withToneCurves) {
    FlagScope tone(isSettingMonochroTone_, isSettingMonochroTone_);
    FlagScope point(isSettingMonochromePoint_, isSettingMonochromePoint_);
    setColorBalanceC(other.getColorBalanceC());
    setColorBalanceY(other.getColorBalanceY());
    setColorBalanceM(other.getColorBalanceM());
    setBrightness(other.getBrightness());
    setContrast(other.getContrast());
    setHighlight(other.getHighlight());
    setShadow(other.getShadow());
    setApplyDarkerTone(other.getApplyDarkerTone());
    setDarkerToneValue(other.getDarkerToneValue());
    setMonochroToneList(other.getMonochroToneList());
    isSettingMonochroTone_ = true;
    setCurrentMonochroTone(other.getCurrentMonochroTone());
    setMonochroContrastyList(other.getMonochroContrastyList());
    setCurrentMonochroContrasty(other.getCurrentMonochroContrasty());
    setCanMonochromeTone(other.getCanMonochromeTone());
    isSettingMonochromePoint_ = true;
    const auto otherPoint = other.getMonochromePoint();
    setMonochromePoint(otherPoint ? otherPoint->clone() : nullptr);
    if (withToneCurves) {
        const auto curves = other.getToneCurves();
        setToneCurves(curves ? curves->clone() : nullptr);
        setCurrentToneCurveChannelID(other.getCurrentToneCurveChannelID());
        setCurrentColorToneCurveChannelID(other.getCurrentColorToneCurveChannelID());
        setCurrentMonoToneCurveChannelID(other.getCurrentMonoToneCurveChannelID());
        clearCoat_ = other.clearCoat_;
    }
}

bool CorrectionSettings::isEqual(const CorrectionSettings& other) const {
    if (getColorBalanceC() != other.getColorBalanceC() ||
        getColorBalanceY() != other.getColorBalanceY() ||
        getColorBalanceM() != other.getColorBalanceM() ||
        getBrightness() != other.getBrightness() || getContrast() != other.getContrast() ||
        getHighlight() != other.getHighlight() || getShadow() != other.getShadow() ||
        getApplyDarkerTone() != other.getApplyDarkerTone() ||
        getDarkerToneValue() != other.getDarkerToneValue()) {
        return false;
    }
    const auto tone = getCurrentMonochroTone();
    const auto otherTone = other.getCurrentMonochroTone();
    if (tone != otherTone && !(tone && otherTone && tone->isEqual(*otherTone))) {
        return false;
    }
    const auto contrast = getCurrentMonochroContrasty();
    const auto otherContrast = other.getCurrentMonochroContrasty();
    if (contrast != otherContrast &&
        !(contrast && otherContrast && contrast->isEqual(*otherContrast))) {
        return false;
    }
    if (!samePoint(getMonochromePoint(), other.getMonochromePoint())) {
        return false;
    }
    const auto curves = getToneCurves();
    const auto otherCurves = other.getToneCurves();
    if (!curves || !otherCurves) {
        return !curves && !otherCurves;
    }
    return curves->isEqual(*otherCurves);
}

bool CorrectionSettings::isCurrentClearCoatExceptionWhite() const {
    return clearCoat_ && clearCoat_->isCurrentClearCoatExceptionWhite();
}

void CorrectionSettings::onCurrentMonochroToneChanged() {
    if (isSettingMonochroTone_) {
        return;
    }
    FlagScope scope(isSettingMonochromePoint_, true);
    const auto tone = getCurrentMonochroTone();
    if (tone && tone->getId() != 4) {
        setMonochromePoint(tone->getPoint());
    }
}

void CorrectionSettings::onMonochromePointChanged() {
    if (isSettingMonochromePoint_) {
        return;
    }
    FlagScope scope(isSettingMonochroTone_, true);
    const auto tone = getCurrentMonochroTone();
    if (tone && tone->getId() == 4) {
        return;
    }
    for (const auto& entry : getMonochroToneList()) {
        if (entry && entry->getId() == 4) {
            setCurrentMonochroTone(entry);
            return;
        }
    }
}

} // namespace qmk::model
