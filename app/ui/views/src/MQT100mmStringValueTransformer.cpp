// Numbers as field text and back, through the system locale.
#include "qmk/ui/views/MQT100mmStringValueTransformer.h"

#include "qmk/ui/views/MQTNumberExtension.h"

#include <cmath>

namespace qmk::ui {

QMetaType MQT100mmStringValueTransformer::transformedValueClass() const {
    return QMetaType::fromType<double>();
}

QVariant MQT100mmStringValueTransformer::transformedValue(const QVariant& value) const {
    if (value.metaType().id() != QMetaType::QString) {
        return {};
    }
    const std::optional<double> number =
        MQTNumberExtension::numberWithCurrentLocaleString(value.toString());
    return number ? QVariant(*number) : QVariant();
}

QVariant MQT100mmStringValueTransformer::reverseTransformedValue(const QVariant& value) const {
    const std::optional<double> number = numberOf(value);
    if (!number || !std::isfinite(*number)) {
        return {};
    }
    // Up to three decimals, none kept that are zeros.
    return MQTNumberExtension::stringValue(*number, 0);
}

} // namespace qmk::ui
