// The model's mixed state (2) as the check box's (−1) and back; every other
// value passes unchanged both ways.
#pragma once

#include "qmk/ui/views/MQTValueTransformer.h"

namespace qmk::ui {

class MQTCheckStateTransformer : public MQTValueTransformer {
public:
    QMetaType transformedValueClass() const override;
    bool allowsReverseTransformation() const override { return true; }
    QVariant transformedValue(const QVariant& value) const override;
    QVariant reverseTransformedValue(const QVariant& value) const override;
};

} // namespace qmk::ui
