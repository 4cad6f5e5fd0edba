// Lengths in hundredths of a millimetre as millimetre text with two
// decimals in the system locale's notation (1234 shows "12.34", "12,34"
// under a decimal-comma locale), and typed text back to hundredths.
#pragma once

#include "qmk/ui/views/MQTValueTransformer.h"

namespace qmk::ui {

class MQT100mmValueTransformer : public MQTValueTransformer {
public:
    QMetaType transformedValueClass() const override;
    bool allowsReverseTransformation() const override { return true; }
    // A number of hundredths (rounded half up) as millimetres; no value for
    // anything else.
    QVariant transformedValue(const QVariant& value) const override;
    // Text in the notation the forward writes (a full stop is read too where
    // the locale's separator is another) or a number of millimetres, times
    // 100 rounded half up, as an integer; text that is no number gives 0.
    QVariant reverseTransformedValue(const QVariant& value) const override;
};

} // namespace qmk::ui
