/*
 * Offers a fixed set of frame side effects, keeps one of them current and carries that choice to
 * and from a favourite. At start-up two tables are joined by type, which gives each effect its
 * localised name and its colour. The resulting list is what setDefault and deserializeFavorite
 * pick from, so neither can select anything before initializeAtStartup has run. A favourite that
 * cannot be matched falls back to the default.
 */
#include "qmk/gallerywrap/GWFrameSideEffect.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/common/RgbaColor.h"
#include "qmk/userdata/FavoriteInfoData.h"

#include <array>
#include <utility>

namespace qmk::model {

namespace {

struct EffectColor {
    GWFrameSideEffectType type;
    RgbaColor color; // alpha first
};

struct EffectName {
    GWFrameSideEffectType type;
    const char* key;
};

// The painted effects are opaque; the others carry no colour.
const std::array<EffectColor, 6>& effectColors() {
    // Built on the first call and shared afterwards. The row order becomes the order of the effect
    // list, and kDefaultIndex depends on it.
    static const std::array<EffectColor, 6> table = {{
        {GWFrameSideEffectType::Image, RgbaColor(0, 0, 0, 0)},
        {GWFrameSideEffectType::BlurImage, RgbaColor(0, 0, 0, 0)},
        {GWFrameSideEffectType::MirrorImage, RgbaColor(0, 0, 0, 0)},
        {GWFrameSideEffectType::BlurMirrorImage, RgbaColor(0, 0, 0, 0)},
        {GWFrameSideEffectType::White, RgbaColor(255, 255, 255, 255)},
        {GWFrameSideEffectType::Black, RgbaColor(255, 0, 0, 0)},
    }};
    return table;
}

constexpr std::array<EffectName, 6> kEffectNames = {{
    {GWFrameSideEffectType::Image, "IDS_MAIN_FRAME_SIDE_EFFECT_IMAGE"},
    {GWFrameSideEffectType::BlurImage, "IDS_MAIN_FRAME_SIDE_EFFECT_BLUR_IMAGE"},
    {GWFrameSideEffectType::MirrorImage, "IDS_MAIN_FRAME_SIDE_EFFECT_MIRROR_IMAGE"},
    {GWFrameSideEffectType::BlurMirrorImage, "IDS_MAIN_FRAME_SIDE_EFFECT_BLUR_MIRROR_IMAGE"},
    {GWFrameSideEffectType::White, "IDS_MAIN_FRAME_SIDE_EFFECT_WHITE"},
    {GWFrameSideEffectType::Black, "IDS_MAIN_FRAME_SIDE_EFFECT_BLACK"},
}};

// Position in the built list, not a type value: index 2 is MirrorImage as long as the two rows
// before it also find a name.
constexpr size_t kDefaultIndex = 2;

} // namespace

std::shared_ptr<GWFrameSideEffect> GWFrameSideEffect::create() {
    return qmk::createInstance<GWFrameSideEffect, GWFrameSideEffectBase>();
}

void GWFrameSideEffect::initializeAtStartup() {
    GWFrameSideEffectInfoList effects;
    for (const auto& entry : effectColors()) {
        for (const auto& name : kEffectNames) {
            if (name.type == entry.type) {
                effects.push_back(GWFrameSideEffectInfo::create(
                    entry.type, ResourceManager::getString(name.key), entry.color));
                // An entry without a name is left out of the list, which would move later entries
                // down by one.
                break;
            }
        }
    }
    setForSelfFrameSideEffects(std::move(effects));
}

void GWFrameSideEffect::setDefault() {
    const auto& effects = getFrameSideEffects();
    // With fewer than three effects the current one stays as it is.
    if (effects.size() > kDefaultIndex) {
        setCurrentFrameSideEffect(effects[kDefaultIndex]);
    }
}

bool GWFrameSideEffect::deserializeFavorite(const favorite::FavoriteInfoData& data) {
    const auto& record = data.galleryWrap.frameSetting.currentFrameSideEffect;
    if (record.isValid()) {
        for (const auto& effect : getFrameSideEffects()) {
            // Only the type number decides the match; the name in the record is not compared.
            if (static_cast<int32_t>(effect->getType()) == record.type) {
                setCurrentFrameSideEffect(effect);
                return true;
            }
        }
    }
    setDefault();
    return false;
}

MQTResult GWFrameSideEffect::serializeFavorite(favorite::FavoriteInfoData& data) const {
    // Without a current effect the record is left untouched and the result is still Success.
    if (const auto current = getCurrentFrameSideEffect()) {
        auto& record = data.galleryWrap.frameSetting.currentFrameSideEffect;
        record.type = static_cast<int32_t>(current->getType());
        record.name = current->getName();
    }
    return MQTResult::Success;
}

} // namespace qmk::model
