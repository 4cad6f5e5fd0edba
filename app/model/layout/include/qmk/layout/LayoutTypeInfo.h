// One layout the user can pick: a preset (fixed) layout, the custom layout
// that holds a user-edited page, or a layout registered by the user.
#pragma once

#include "qmk/layout/LayoutTypeInfoBase.h"

#include <memory>
#include <string>

namespace qmk::model {

namespace favorite {
struct LayoutTypeInfoData;
} // namespace favorite

class LayoutTypeInfo : public LayoutTypeInfoBase {
public:
    // Type 0, empty identifier and name, preset type 5 (none).
    static std::shared_ptr<LayoutTypeInfo> create();
    static std::shared_ptr<LayoutTypeInfo> create(LayoutType type, const std::string& layoutID,
                                                  const std::string& name, PresetLayoutType preset);
    // A new object with the other's type, identifier, name and preset type.
    static std::shared_ptr<LayoutTypeInfo> create(const LayoutTypeInfo& other);
    static std::shared_ptr<LayoutTypeInfo> createCustomizingLayout(const std::string& layoutID,
                                                                   const std::string& name,
                                                                   PresetLayoutType preset);
    static std::shared_ptr<LayoutTypeInfo> createUserSettingLayout(const std::string& layoutID,
                                                                   const std::string& name);
    // A fixed layout has an empty layout identifier.
    static std::shared_ptr<LayoutTypeInfo> createFixedLayout(const std::string& name,
                                                             PresetLayoutType preset);

    PresetLayoutType getPresetLayoutType() const { return presetLayoutType_; }
    void setPresetLayoutType(PresetLayoutType preset) { presetLayoutType_ = preset; }

    bool isCustomizingLayout() const { return getType() == LayoutTypeCustomizing; }
    bool isFixedLayout() const { return getType() == LayoutTypeFixed; }
    bool isUserSettingLayout() const { return getType() == LayoutTypeUserSetting; }
    // A fixed layout of exactly that preset type.
    bool getIsEqualPreset(PresetLayoutType preset) const {
        return isFixedLayout() && presetLayoutType_ == preset;
    }

    // The type and name; the preset type for custom and fixed layouts, the
    // layout identifier for registered ones.
    void serializeFavorite(favorite::LayoutTypeInfoData& data) const;

private:
    PresetLayoutType presetLayoutType_ = PresetLayoutNone;
};

} // namespace qmk::model
