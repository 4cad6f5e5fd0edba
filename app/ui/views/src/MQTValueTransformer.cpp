// The base transformer.
#include "qmk/ui/views/MQTValueTransformer.h"

#include <cmath>

namespace qmk::ui {

// The base has no way back and answers an invalid QVariant.
QVariant MQTValueTransformer::reverseTransformedValue(const QVariant& /*value*/) const {
    return {};
}

// Goes by the stored type, so the string "12" gives no value although QVariant could convert it. A
// bool counts as 0 or 1.
std::optional<double> MQTValueTransformer::numberOf(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}

std::optional<qint64> MQTValueTransformer::integerOf(const QVariant& value) {
    const std::optional<double> number = numberOf(value);
    // 2.5 and NaN fail the floor test, and infinity fails the limit. The limit lies below 2^53, up
    // to which a double holds each whole number exactly.
    if (!number || *number != std::floor(*number) || std::fabs(*number) > 9.0e15) {
        return std::nullopt;
    }
    return value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Float
               ? static_cast<qint64>(*number)
               : value.toLongLong();
}

} // namespace qmk::ui
