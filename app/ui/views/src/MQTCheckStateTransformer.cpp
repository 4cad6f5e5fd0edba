// The mixed state between model and check box.
#include "qmk/ui/views/MQTCheckStateTransformer.h"

namespace qmk::ui {

QMetaType MQTCheckStateTransformer::transformedValueClass() const {
    return QMetaType::fromType<qint64>();
}

// Only a whole 2 is translated, to the -1 that MQTCheckButton uses for mixed; other values, even
// those without a number, pass through with their type unchanged.
QVariant MQTCheckStateTransformer::transformedValue(const QVariant& value) const {
    if (integerOf(value) == 2) {
        return QVariant::fromValue<qint64>(-1);
    }
    return value;
}

QVariant MQTCheckStateTransformer::reverseTransformedValue(const QVariant& value) const {
    if (integerOf(value) == -1) {
        return QVariant::fromValue<qint64>(2);
    }
    return value;
}

} // namespace qmk::ui
