// Print quality levels mirrored for the slider: max − value + 1 both ways,
// so that 1 and max swap.
#pragma once

#include "qmk/ui/views/MQTValueTransformer.h"

namespace qmk::ui {

class MQTPrintQualityValueTransformer : public MQTValueTransformer {
public:
    explicit MQTPrintQualityValueTransformer(qint64 max)
        : max_(max) {}
    qint64 max() const { return max_; }

    QMetaType transformedValueClass() const override;
    bool allowsReverseTransformation() const override { return true; }
    // A number that is not whole, or no number, gives no value.
    QVariant transformedValue(const QVariant& value) const override;
    QVariant reverseTransformedValue(const QVariant& value) const override;

private:
    qint64 max_;
};

} // namespace qmk::ui
