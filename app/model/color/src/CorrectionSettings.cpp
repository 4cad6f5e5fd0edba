// The corrections: the presets built at creation, copies, equality of what
// reaches the pixels, the relations to the colour management and the print
// settings, and the forwarding to the coupling, channel and favourite parts.
#include "qmk/color/CorrectionSettings.h"

#include "CorrectionFavoriteSerializer.h"
#include "MonochromeToneCoupling.h"
#include "ToneCurveChannelMemory.h"

#include "qmk/color/IColorManagementAccessor.h"
#include "qmk/color/ICorrectionPrintSettingAccessor.h"
#include "qmk/common/ResourceManager.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace qmk::model {

namespace {

// The properties hold 16 bits; a value beyond them is kept at the nearest end
// rather than wrapped to the other sign.
int16_t stored(int value) {
    // For example 40000 is kept as 32767 and -40000 as -32768, while a plain cast would turn 40000
    // into -25536.
    return static_cast<int16_t>(std::clamp<int>(value, std::numeric_limits<int16_t>::min(),
                                                std::numeric_limits<int16_t>::max()));
}

// Built on first use and then shared. It holds resource keys rather than texts, so the text itself
// is looked up each time a name is asked for.
const std::unordered_map<ToneCurveChannelID, const char*>& toneCurveNames() {
    static const std::unordered_map<ToneCurveChannelID, const char*> names = {
        {ToneCurveChannelID::RGB, "IDS_MAIN_CORRECTION_TONECURVE_CHANNEL_RGB"},
        {ToneCurveChannelID::Red, "IDS_MAIN_CORRECTION_TONECURVE_CHANNEL_RED"},
        {ToneCurveChannelID::Green, "IDS_MAIN_CORRECTION_TONECURVE_CHANNEL_GREEN"},
        {ToneCurveChannelID::Blue, "IDS_MAIN_CORRECTION_TONECURVE_CHANNEL_BLUE"},
        {ToneCurveChannelID::Gray, "IDS_MAIN_CORRECTION_TONECURVE_CHANNEL_GRAY"},
    };
    return names;
}

// Two missing points count as the same and one missing point does not; the pointer comparison
// comes first so that isEqual() runs only with both present.
bool samePoint(const std::shared_ptr<Point>& a, const std::shared_ptr<Point>& b) {
    return a == b || (a && b && a->isEqual(*b));
}

// Finds a preset by id, stepping over null entries. Callers test the result, so a list without the
// preset leaves the current choice alone instead of clearing it.
template <class List, class ID> typename List::value_type entryWithId(const List& list, ID id) {
    for (const auto& entry : list) {
        if (entry && entry->getId() == id) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace

// The helper parts are built around this very object, and the favourite part keeps a reference to
// it, so they must never be shared with or moved to another instance. The presets are not built
// here but in initialize().
CorrectionSettings::CorrectionSettings()
    : coupling_(std::make_unique<MonochromeToneCoupling>(*this))
    , channels_(std::make_unique<ToneCurveChannelMemory>(*this))
    , favorite_(std::make_unique<CorrectionFavoriteSerializer>(*this)) {}

// Delegating first creates this object's own parts; copyFrom() needs coupling_ to exist. The
// preset lists come from the other object, as initialize() is not called here.
CorrectionSettings::CorrectionSettings(const CorrectionSettings& other)
    : CorrectionSettings() {
    copyFrom(other, true);
}

// The parts stay this object's own, since copyFrom() transfers values and leaves the three helpers
// alone.
CorrectionSettings& CorrectionSettings::operator=(const CorrectionSettings& other) {
    if (this != &other) {
        copyFrom(other, true);
    }
    return *this;
}

// Defined here because destroying the unique_ptr members needs the complete types of the parts,
// which this file includes.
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

// Built without initialize(), so the preset lists are those of the source. Without the tone curves
// the clone also lacks the channel ids and the accessors, and then isColor() answers true because
// there is no colour management to ask.
std::shared_ptr<CorrectionSettings> CorrectionSettings::clone(bool withToneCurves) const {
    auto settings = std::make_shared<CorrectionSettings>();
    settings->copyFrom(*this, withToneCurves);
    return settings;
}

std::string CorrectionSettings::getToneCurveChannelName(ToneCurveChannelID channel) {
    const auto& names = toneCurveNames();
    const auto it = names.find(channel);
    // A channel missing from the table gives an empty name rather than an error.
    return it == names.end() ? std::string() : ResourceManager::getString(it->second);
}

// The base runs first because the curve set is used right after without a null check. The curves
// and preset lists are then filled before the resets at the end, which work on them.
void CorrectionSettings::initialize() {
    CorrectionSettingsBase::initialize();
    auto curves = getToneCurves();
    const auto curve = [](ToneCurveChannelID channel) {
        return ToneCurve::create(channel, getToneCurveChannelName(channel));
    };
    curves->setRgb(curve(ToneCurveChannelID::RGB));
    curves->setRed(curve(ToneCurveChannelID::Red));
    curves->setGreen(curve(ToneCurveChannelID::Green));
    curves->setBlue(curve(ToneCurveChannelID::Blue));
    curves->setGray(curve(ToneCurveChannelID::Gray));

    struct TonePreset {
        MonochromeID id;
        const char* key;
        int x;
    };
    // The presets lie on the x axis, with y always 0. Custom starts at (0, 0) just like
    // black-and-white, so a point alone cannot tell these two apart and the id has to be looked
    // at.
    static constexpr TonePreset kTones[] = {
        {monochrome_tone::ColorTone, "IDS_MAIN_CORRECTION_TONE_COLORTONE", -30},
        {monochrome_tone::BlackWhite, "IDS_MAIN_CORRECTION_TONE_BLACKWHITE", 0},
        {monochrome_tone::WarmTone, "IDS_MAIN_CORRECTION_TONE_WARMTONE", 30},
        {monochrome_tone::Custom, "IDS_MAIN_CORRECTION_TONE_CUSTOM", 0},
    };
    MonochroToneList tones;
    for (const auto& preset : kTones) {
        auto tone = MonochroToneData::create();
        tone->setId(preset.id);
        tone->setName(ResourceManager::getString(preset.key));
        tone->setPoint(Point::create(preset.x, 0));
        tones.push_back(tone);
    }
    setMonochroToneList(std::move(tones));

    struct ContrastPreset {
        MonochromeContrastyID id;
        const char* key;
    };
    static constexpr ContrastPreset kContrasts[] = {
        {monochrome_contrasty::Soft, "IDS_MAIN_CORRECTION_MONOTONE_SOFT"},
        {monochrome_contrasty::Normal, "IDS_MAIN_CORRECTION_MONOTONE_NORMAL"},
        {monochrome_contrasty::WeakContrasty, "IDS_MAIN_CORRECTION_MONOTONE_WEAK_CONTRASTY"},
        {monochrome_contrasty::Contrasty, "IDS_MAIN_CORRECTION_MONOTONE_CONTRASTY"},
        {monochrome_contrasty::StrongContrasty, "IDS_MAIN_CORRECTION_MONOTONE_STRONG_CONTRASTY"},
    };
    MonochroContrastyList contrasts;
    for (const auto& preset : kContrasts) {
        auto contrast = MonochromeContrastyData::create();
        contrast->setId(preset.id);
        contrast->setName(ResourceManager::getString(preset.key));
        contrasts.push_back(contrast);
    }
    setMonochroContrastyList(std::move(contrasts));
    // Kept after both lists are set: initializeToDefault() finds its tone and contrast by id in
    // them and silently skips whatever it does not find.
    resetCorrection();
    resetToneCurves();
}

// Only the addresses are kept, so both accessors must outlive these corrections and every copy
// that takes them over in copyFrom(). The print settings serve twice, for the monochrome tone and
// for the clear coat question.
void CorrectionSettings::initializeAtStartup(const IColorManagementAccessor& colorManagement,
                                             const ICorrectionPrintSettingAccessor& printSettings) {
    colorManagement_ = &colorManagement;
    printSettings_ = &printSettings;
    clearCoat_ = &printSettings;
}

// Everything numeric goes to 0 except the darker tone value, which goes to 2 while the darker tone
// itself is off. Tone curves are not touched; deserializeToDefault() resets them separately.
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
    if (auto tone = entryWithId(getMonochroToneList(), monochrome_tone::BlackWhite)) {
        setCurrentMonochroTone(tone);
    }
    if (auto contrast = entryWithId(getMonochroContrastyList(), monochrome_contrasty::Contrasty)) {
        setCurrentMonochroContrasty(contrast);
    }
}

void CorrectionSettings::resetToneCurves() {
    // Before initializeAtStartup() there is no colour management, and the channels are then reset
    // as for colour.
    channels_->reset(colorManagement_ && colorManagement_->isMonochrome());
    if (auto curves = getToneCurves()) {
        curves->reset();
    }
}

// The flag is raised and dropped at once, so it acts as a signal and not as a state: it ends false
// and can be raised again by the next call.
void CorrectionSettings::resetToneCurveIndex() {
    setToneCurveResetFlag(true);
    setToneCurveResetFlag(false);
}

void CorrectionSettings::addObserverRecursiveForToneCurve(Observer* observer) {
    if (auto curves = getToneCurves()) {
        curves->addObserverRecursive(observer);
    }
}

void CorrectionSettings::removeObserverRecursiveFromToneCurve(Observer* observer) {
    if (auto curves = getToneCurves()) {
        curves->removeObserverRecursive(observer);
    }
}

// Colour is the answer while no colour management is attached, which covers the time before
// startup and clones made without tone curves.
bool CorrectionSettings::isColor() const {
    return !colorManagement_ || colorManagement_->isColor();
}

// The colour state is read at the time of the call and passed along, so the channel part knows
// whether the choice was made in colour or in monochrome.
void CorrectionSettings::changeCurrentToneCurveChannelID(ToneCurveChannelID channel) {
    channels_->change(channel, isColor());
}

void CorrectionSettings::updateCurrentColorToneCurveChannelID() {
    // While a favourite is being read the current channel is left alone, so that a remembered
    // channel does not replace it.
    if (!isDeserializingFavorite_) {
        channels_->restore(isColor());
    }
}

// A missing curve set gives the same result as an unreadable file, so the caller cannot tell the
// two apart. Loading and saving both pass the current colour state.
MQTResult CorrectionSettings::loadFromToneCurveFile(const std::string& path) {
    const auto curves = getToneCurves();
    return curves ? curves->load(path, isColor()) : MQTResult::ToneCurveFileUnreadable;
}

bool CorrectionSettings::saveToToneCurveFile(const std::string& path) const {
    const auto curves = getToneCurves();
    return curves && curves->save(path, isColor());
}

MQTResult CorrectionSettings::serializeFavorite(favorite::CorrectionSettingsData& data) const {
    favorite_->serialize(data);
    return MQTResult::Success;
}

// Mirrors deserializeFavorite(): with the collab relation the record is not read at all, so even
// an invalid one is acceptable.
bool CorrectionSettings::canDeserializeFavorite(const favorite::CorrectionSettingsData& data,
                                                bool isCollabRelationFavorite) const {
    return isCollabRelationFavorite || data.isValid();
}

// The signal comes last, so that whoever reacts to it finds values and curves already at their
// defaults.
void CorrectionSettings::deserializeToDefault() {
    initializeToDefault();
    resetToneCurves();
    resetToneCurveIndex();
}

// With the collab relation the result is the defaults and success, whatever the record holds;
// otherwise the record decides.
MQTResult CorrectionSettings::deserializeFavorite(const favorite::CorrectionSettingsData& data,
                                                  bool isCollabRelationFavorite) {
    if (isCollabRelationFavorite) {
        deserializeToDefault();
        return MQTResult::Success;
    }
    return favorite_->deserialize(data);
}

// Goes through the setters, so the change hooks can run on the way, and the coupling has to be
// held while tone and point are written. A new property must be added here, and to isEqual() if it
// affects the output.
void CorrectionSettings::copyFrom(const CorrectionSettings& other, bool withToneCurves) {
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
    {
        // The other's tone and point as they are, without the coupling
        // rewriting one from the other.
        const auto holdTone = coupling_->whileSettingTone();
        setCurrentMonochroTone(other.getCurrentMonochroTone());
        setMonochroContrastyList(other.getMonochroContrastyList());
        setCurrentMonochroContrasty(other.getCurrentMonochroContrasty());
        setCanMonochromeTone(other.getCanMonochromeTone());
        // The tone guard is still alive at this point, so both directions are held while the point
        // is written; both guards end with the block.
        const auto holdPoint = coupling_->whileSettingPoint();
        const auto otherPoint = other.getMonochromePoint();
        // The point is cloned, so that moving it in one object does not move it in the other.
        setMonochromePoint(otherPoint ? otherPoint->clone() : nullptr);
    }
    // The flag covers more than the curves: the three channel ids and the accessors are copied
    // only with them, and otherwise the target keeps its own.
    if (withToneCurves) {
        const auto curves = other.getToneCurves();
        setToneCurves(curves ? curves->clone() : nullptr);
        setCurrentToneCurveChannelID(other.getCurrentToneCurveChannelID());
        setCurrentColorToneCurveChannelID(other.getCurrentColorToneCurveChannelID());
        setCurrentMonoToneCurveChannelID(other.getCurrentMonoToneCurveChannelID());
        colorManagement_ = other.colorManagement_;
        printSettings_ = other.printSettings_;
        clearCoat_ = other.clearCoat_;
    }
}

// The preset lists, the channel ids, the accessors and the ability to use a monochrome tone are
// left out, so corrections that merely have another channel selected are equal.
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
    // The pointers are compared first, which settles the case of both missing; a tone on one side
    // only makes the objects differ.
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
    // Two missing curve sets are equal, one missing set is not; past this check both can be
    // dereferenced.
    if (!curves || !otherCurves) {
        return !curves && !otherCurves;
    }
    return curves->isEqual(*otherCurves);
}

// False as long as no print settings are attached.
bool CorrectionSettings::isCurrentClearCoatExceptionWhite() const {
    return clearCoat_ && clearCoat_->isCurrentClearCoatExceptionWhite();
}

// The ability is refreshed first, so it is up to date even when the method returns early. Only
// when print settings are attached and refuse the tone are tone and contrast forced back to the
// presets; without print settings the current choice stays.
void CorrectionSettings::updateMonochromeTone() {
    updateCanMonochromeTone();
    if (!printSettings_ || printSettings_->canMonochromeTone() || isDeserializingFavorite_) {
        return;
    }
    if (auto tone = entryWithId(getMonochroToneList(), monochrome_tone::BlackWhite)) {
        setCurrentMonochroTone(tone);
    }
    if (auto contrast = entryWithId(getMonochroContrastyList(), monochrome_contrasty::Contrasty)) {
        setCurrentMonochroContrasty(contrast);
    }
}

// Without print settings the stored ability keeps its last value.
void CorrectionSettings::updateCanMonochromeTone() {
    if (printSettings_) {
        setCanMonochromeTone(printSettings_->canMonochromeTone());
    }
}

// Null is ignored, so a point once set cannot be cleared through this method, unlike through the
// plain setter used in copyFrom().
void CorrectionSettings::updateMonochromePoint(std::shared_ptr<Point> point) {
    if (point) {
        setMonochromePoint(std::move(point));
    }
}

// The int updates take a full int and clamp it through stored(); no narrower range is enforced
// here.
void CorrectionSettings::updateBrightness(int value) {
    setBrightness(stored(value));
}

void CorrectionSettings::updateContrast(int value) {
    setContrast(stored(value));
}

void CorrectionSettings::updataColorBalanceC(int value) {
    setColorBalanceC(stored(value));
}

void CorrectionSettings::updataColorBalanceM(int value) {
    setColorBalanceM(stored(value));
}

void CorrectionSettings::updataColorBalanceY(int value) {
    setColorBalanceY(stored(value));
}

// Null is ignored because the current contrast's id is read elsewhere without a check.
void CorrectionSettings::updateCurrentMonochroContrasty(
    std::shared_ptr<MonochromeContrastyData> data) {
    if (data) {
        setCurrentMonochroContrasty(std::move(data));
    }
}

// Null leaves the current tone in place, as with the contrast.
void CorrectionSettings::updateCurrentMonochroTone(std::shared_ptr<MonochroToneData> data) {
    if (data) {
        setCurrentMonochroTone(std::move(data));
    }
}

void CorrectionSettings::updateHighlight(int value) {
    setHighlight(stored(value));
}

void CorrectionSettings::updatetShadow(int value) {
    setShadow(stored(value));
}

void CorrectionSettings::updateApplyDarkerTone(bool apply) {
    setApplyDarkerTone(apply);
}

void CorrectionSettings::updateDarkerToneValue(int value) {
    setDarkerToneValue(stored(value));
}

// Both change hooks hand over to the coupling between tone and point, the one that copyFrom()
// holds during a copy.
void CorrectionSettings::onCurrentMonochroToneChanged() {
    coupling_->currentToneChanged();
}

void CorrectionSettings::onMonochromePointChanged() {
    coupling_->pointChanged();
}

} // namespace qmk::model
