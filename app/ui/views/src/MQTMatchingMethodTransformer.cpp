// Matching method labels.
#include "qmk/ui/views/MQTMatchingMethodTransformer.h"

#include "qmk/common/ResourceManager.h"

#include <QStringList>
#include <QVariantList>

namespace qmk::ui {

QMetaType MQTMatchingMethodTransformer::transformedValueClass() const {
    return QMetaType::fromType<QStringList>();
}

// Anything but a list gives an invalid QVariant. A list gives one label for each entry, in order,
// so a label's index is also its method's index.
QVariant MQTMatchingMethodTransformer::transformedValue(const QVariant& value) const {
    if (value.metaType().id() != QMetaType::QVariantList) {
        return {};
    }
    QStringList labels;
    QString previous("");
    for (const QVariant& method : value.toList()) {
        const std::optional<qint64> number = integerOf(method);
        const char* key = nullptr;
        if (number == 0) {
            key = "IDS_MAIN_COLORMANAGEMENT_PERCEPTUAL";
        } else if (number == 1) {
            key = "IDS_MAIN_COLORMANAGEMENT_RELATIVECOLORMETRIC";
        } else if (number == 2) {
            key = "IDS_MAIN_COLORMANAGEMENT_PERCEPTUAL_PHOTOGRAPH";
        } else if (number == 3) {
            key = "IDS_MAIN_COLORMANAGEMENT_SATURATION";
        }
        // A number outside 0 to 3, or an entry that is no number, repeats the label before it
        // instead of being dropped: [1, 9, 0] gives relative colorimetric twice, then perceptual.
        // This keeps the indexes aligned.
        if (key != nullptr) {
            previous = QString::fromStdString(model::ResourceManager::getString(key));
        }
        labels.append(previous);
    }
    return labels;
}

} // namespace qmk::ui
