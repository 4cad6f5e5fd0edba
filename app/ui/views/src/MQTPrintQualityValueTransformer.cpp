// Print quality levels mirrored.
#include "qmk/ui/views/MQTPrintQualityValueTransformer.h"

namespace qmk::ui {

QMetaType MQTPrintQualityValueTransformer::transformedValueClass() const {
    return QMetaType::fromType<qint64>();
}

QVariant MQTPrintQualityValueTransformer::transformedValue(const QVariant& value) const {
    // A value that gives no integer yields an invalid QVariant.
    const std::optional<qint64> level = integerOf(value);
    if (!level) {
        return {};
    }
    // With max_ at 5, level 2 becomes 4 and level 1 becomes 5.
    return QVariant::fromValue<qint64>(max_ - *level + 1);
}

QVariant MQTPrintQualityValueTransformer::reverseTransformedValue(const QVariant& value) const {
    // Mirroring twice gives the level back, so the same formula serves both ways.
    return transformedValue(value);
}

} // namespace qmk::ui
