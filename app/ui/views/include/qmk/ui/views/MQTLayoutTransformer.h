// The layout list's entries with the two command entries named: an entry
// (a map) whose "type" is 3 is named "IDS_MAIN_PRINTSETTINGS_INDEX_PATTERN_SETTINGS",
// one of type 4 "IDS_MAIN_PRINTSETTINGS_LAYOUT_MANAGEMENT", both looked up,
// in its "name"; other entries are left as they are.
#pragma once

#include "qmk/ui/views/MQTValueTransformer.h"

namespace qmk::ui {

class MQTLayoutTransformer : public MQTValueTransformer {
public:
    QMetaType transformedValueClass() const override;
    bool allowsReverseTransformation() const override { return false; }
    // A list of entries; anything else is given back unchanged.
    QVariant transformedValue(const QVariant& value) const override;
};

} // namespace qmk::ui
