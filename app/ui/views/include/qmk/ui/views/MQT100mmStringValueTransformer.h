// Numbers as the text of a field and back, in the system locale without
// grouping, with up to three decimals.
#pragma once

#include "qmk/ui/views/MQTValueTransformer.h"

namespace qmk::ui {

class MQT100mmStringValueTransformer : public MQTValueTransformer {
public:
    QMetaType transformedValueClass() const override;
    bool allowsReverseTransformation() const override { return true; }
    // The text read as a number; no value when it is none.
    QVariant transformedValue(const QVariant& value) const override;
    // The number written with up to three decimals; no value for a non-number.
    QVariant reverseTransformedValue(const QVariant& value) const override;
};

} // namespace qmk::ui
