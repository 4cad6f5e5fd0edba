// A selected index as an index set (a sorted QList<qint64>) and back.
#pragma once

#include "qmk/ui/views/MQTValueTransformer.h"

namespace qmk::ui {

class MQTIndexSetTransformer : public MQTValueTransformer {
public:
    QMetaType transformedValueClass() const override;
    bool allowsReverseTransformation() const override { return true; }
    // A negative number gives the empty set, any other the set of just it.
    QVariant transformedValue(const QVariant& value) const override;
    // The set's first index, −1 for an empty set.
    QVariant reverseTransformedValue(const QVariant& value) const override;
};

} // namespace qmk::ui
