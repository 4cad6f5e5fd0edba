// Matching method numbers as their looked-up labels.
#pragma once

#include "qmk/ui/views/MQTValueTransformer.h"

namespace qmk::ui {

class MQTMatchingMethodTransformer : public MQTValueTransformer {
public:
    QMetaType transformedValueClass() const override;
    bool allowsReverseTransformation() const override { return false; }
    // One label per element: 0 perceptual, 1 relative colorimetric, 2
    // perceptual (photograph), 3 saturation; any other element repeats the
    // label before it ("" for the first). A non-list gives no value.
    QVariant transformedValue(const QVariant& value) const override;
};

} // namespace qmk::ui
