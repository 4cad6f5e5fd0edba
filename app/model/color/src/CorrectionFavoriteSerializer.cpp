// Writing and reading the corrections' part of a favourite.
#include "CorrectionFavoriteSerializer.h"

#include "qmk/color/CorrectionSettings.h"

namespace qmk::model {

namespace {

// Steps over null entries and returns the first match as a shared pointer, so the caller gets the
// list's own preset object and must check for null.
template <class List, class ID> typename List::value_type findById(const List& list, ID id) {
    for (const auto& entry : list) {
        if (entry && entry->getId() == id) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace

// Whatever is null in the corrections leaves its fields in the record untouched, so a record that
// is reused keeps its earlier contrast, tone or point there.
void CorrectionFavoriteSerializer::serialize(favorite::CorrectionSettingsData& data) const {
    const CorrectionSettings& s = settings_;
    data.colorBalanceC = s.getColorBalanceC();
    data.colorBalanceY = s.getColorBalanceY();
    data.colorBalanceM = s.getColorBalanceM();
    data.brightness = s.getBrightness();
    data.contrast = s.getContrast();
    data.highlight = s.getHighlight();
    data.shadow = s.getShadow();
    data.applyDarkerTone = s.getApplyDarkerTone();
    data.darkerToneValue = s.getDarkerToneValue();
    if (const auto contrast = s.getCurrentMonochroContrasty()) {
        data.currentMonochroContrasty.id = contrast->getId();
        data.currentMonochroContrasty.name = contrast->getName();
    }
    if (const auto tone = s.getCurrentMonochroTone()) {
        data.currentMonochroTone.id = tone->getId();
        data.currentMonochroTone.name = tone->getName();
        // This is the tone's own point. deserialize() takes its coordinates from monochromePoint
        // instead, and compares them with the point of the preset in the list.
        if (const auto point = tone->getPoint()) {
            data.currentMonochroTone.point = favorite::PointData{point->getX(), point->getY()};
        }
    }
    if (const auto point = s.getMonochromePoint()) {
        data.monochromePoint = favorite::PointData{point->getX(), point->getY()};
    }
    data.currentToneCurveChannel.id = static_cast<int32_t>(s.getCurrentToneCurveChannelID());
    data.currentToneCurveChannel.name =
        CorrectionSettings::getToneCurveChannelName(s.getCurrentToneCurveChannelID());
    if (const auto curves = s.getToneCurves()) {
        curves->serializeFavorite(data.toneCurves);
    }
}

MQTResult CorrectionFavoriteSerializer::deserialize(const favorite::CorrectionSettingsData& data) {
    if (!data.isValid()) {
        return MQTResult::FavoriteNotApplied;
    }
    CorrectionSettings& s = settings_;
    // The int updates clamp to 16 bits, so an oversized number in a record ends at the nearest
    // limit and is not refused.
    s.updataColorBalanceC(data.colorBalanceC);
    s.updataColorBalanceY(data.colorBalanceY);
    s.updataColorBalanceM(data.colorBalanceM);
    s.updateBrightness(data.brightness);
    s.updateContrast(data.contrast);
    s.updateHighlight(data.highlight);
    s.updatetShadow(data.shadow);
    s.updateApplyDarkerTone(data.applyDarkerTone);
    s.updateDarkerToneValue(data.darkerToneValue);

    MQTResult result = MQTResult::Success;
    if (data.currentMonochroContrasty.isValid()) {
        auto contrast = findById(s.getMonochroContrastyList(), data.currentMonochroContrasty.id);
        if (!contrast) {
            // The image pipeline reads the current contrast's id unchecked,
            // so it never becomes empty.
            contrast = findById(s.getMonochroContrastyList(), monochrome_contrasty::Contrasty);
            result = MQTResult::FavoriteSubstituted;
        }
        if (contrast) {
            s.setCurrentMonochroContrasty(contrast);
        }
    }
    // Without a valid tone in the record both the current tone and the current point stay, even if
    // the record carries a point.
    if (data.currentMonochroTone.isValid()) {
        const auto tone = findById(s.getMonochroToneList(), data.currentMonochroTone.id);
        const auto point = Point::create(data.monochromePoint.x, data.monochromePoint.y);
        // The custom tone has no point of its own to move to: its point is
        // the record's.
        if (tone && tone->getId() != monochrome_tone::Custom && tone->getPoint() &&
            *tone->getPoint() == *point) {
            // A preset becomes current only when the record's point still matches it. Warm tone
            // with (30, 0) selects the preset; warm tone with (25, 0) takes the other branch and
            // sets just the point.
            s.setCurrentMonochroTone(tone);
        } else {
            s.setMonochromePoint(point);
        }
    }
    // Has to follow the restored tone and contrast: when the print settings do not allow a
    // monochrome tone, it can replace both with the black-and-white and contrasty presets.
    s.updateMonochromeTone();
    // A channel outside the five (unset in the record) leaves the current one.
    const auto channel = static_cast<int32_t>(data.currentToneCurveChannel.id);
    // The range test relies on RGB having the lowest and Gray the highest channel value; a channel
    // added outside them would be ignored here.
    if (channel >= static_cast<int32_t>(ToneCurveChannelID::RGB) &&
        channel <= static_cast<int32_t>(ToneCurveChannelID::Gray)) {
        s.changeCurrentToneCurveChannelID(
            static_cast<ToneCurveChannelID>(data.currentToneCurveChannel.id));
    }
    const auto curves = s.getToneCurves();
    const MQTResult curvesResult =
        curves ? curves->deserializeFavorite(data.toneCurves) : MQTResult::FavoriteSubstituted;
    // A curve result other than success hides the contrast's result. A missing curve set also
    // reports a substitution, even if everything else was restored.
    return curvesResult != MQTResult::Success ? curvesResult : result;
}

} // namespace qmk::model
