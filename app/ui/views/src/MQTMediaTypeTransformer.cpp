// The media type item unchanged.
#include "qmk/ui/views/MQTMediaTypeTransformer.h"

namespace qmk::ui {

QMetaType MQTMediaTypeTransformer::transformedValueClass() const {
    return QMetaType::fromType<QVariant>();
}

QVariant MQTMediaTypeTransformer::transformedValue(const QVariant& value) const {
    return value;
}

} // namespace qmk::ui
