/*
 * Builds descriptions of layout types and writes them into favorite data. The factories for
 * customizing, user-setting and fixed layouts each choose the type and the fields that apply to
 * it, and pass through the four-argument create(), which fills a new instance by its setters.
 * serializeFavorite() keeps the same division when it stores either the preset or the layout ID.
 */
#include "qmk/layout/LayoutTypeInfo.h"

#include "qmk/userdata/LayoutFavoriteData.h"

namespace qmk::model {

std::shared_ptr<LayoutTypeInfo> LayoutTypeInfo::create() {
    return qmk::createInstance<LayoutTypeInfo, LayoutTypeInfoBase>();
}

std::shared_ptr<LayoutTypeInfo> LayoutTypeInfo::create(LayoutType type, const std::string& layoutID,
                                                       const std::string& name,
                                                       PresetLayoutType preset) {
    auto info = create();
    info->setType(type);
    info->setForSelfLayoutID(layoutID);
    info->setName(name);
    info->setPresetLayoutType(preset);
    return info;
}

// Carries over just these four values into a separate object; a field added to the class has to be
// added here as well.
std::shared_ptr<LayoutTypeInfo> LayoutTypeInfo::create(const LayoutTypeInfo& other) {
    return create(other.getType(), other.getLayoutID(), other.getName(),
                  other.getPresetLayoutType());
}

std::shared_ptr<LayoutTypeInfo> LayoutTypeInfo::createCustomizingLayout(const std::string& layoutID,
                                                                        const std::string& name,
                                                                        PresetLayoutType preset) {
    return create(LayoutTypeCustomizing, layoutID, name, preset);
}

std::shared_ptr<LayoutTypeInfo> LayoutTypeInfo::createUserSettingLayout(const std::string& layoutID,
                                                                        const std::string& name) {
    return create(LayoutTypeUserSetting, layoutID, name, PresetLayoutNone);
}

// A fixed layout is told apart by its preset, so its layout ID is empty.
std::shared_ptr<LayoutTypeInfo> LayoutTypeInfo::createFixedLayout(const std::string& name,
                                                                  PresetLayoutType preset) {
    return create(LayoutTypeFixed, std::string(), name, preset);
}

void LayoutTypeInfo::serializeFavorite(favorite::LayoutTypeInfoData& data) const {
    data.type = getType();
    data.name = getName();
    // The field that does not apply to the type is left as the caller passed it, so reused data
    // can keep an old value.
    if (isCustomizingLayout() || isFixedLayout()) {
        data.presetLayoutType = presetLayoutType_;
    } else if (isUserSettingLayout()) {
        data.layoutID = getLayoutID();
    }
}

} // namespace qmk::model
