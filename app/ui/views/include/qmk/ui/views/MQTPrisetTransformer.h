// The preset list's status image: 1 the stop image "priset_print_stop_N",
// 2 the error image "priset_print_errot_N", of the application's images.
#pragma once

#include "qmk/ui/views/MQTValueTransformer.h"

namespace qmk::ui {

class MQTPrisetTransformer : public MQTValueTransformer {
public:
    QMetaType transformedValueClass() const override;
    bool allowsReverseTransformation() const override { return false; }
    // A QPixmap for 1 and 2 (null when the artwork is missing); no value for
    // any other number, a non-number or no value.
    QVariant transformedValue(const QVariant& value) const override;
};

} // namespace qmk::ui
