// A selected index as an index set and back.
#include "qmk/ui/views/MQTIndexSetTransformer.h"

#include <QList>

#include <algorithm>

namespace qmk::ui {

QMetaType MQTIndexSetTransformer::transformedValueClass() const {
    return QMetaType::fromType<QList<qint64>>();
}

QVariant MQTIndexSetTransformer::transformedValue(const QVariant& value) const {
    const std::optional<qint64> index = integerOf(value);
    if (!index) {
        return {};
    }
    QList<qint64> set;
    if (*index >= 0) {
        set.append(*index);
    }
    return QVariant::fromValue(set);
}

QVariant MQTIndexSetTransformer::reverseTransformedValue(const QVariant& value) const {
    if (!value.canConvert<QList<qint64>>()) {
        return {};
    }
    const QList<qint64> set = value.value<QList<qint64>>();
    if (set.isEmpty()) {
        return QVariant::fromValue<qint64>(-1);
    }
    return QVariant::fromValue<qint64>(*std::min_element(set.begin(), set.end()));
}

} // namespace qmk::ui
