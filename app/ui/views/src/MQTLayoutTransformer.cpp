// The layout list's command entries named.
#include "qmk/ui/views/MQTLayoutTransformer.h"

#include "qmk/common/ResourceManager.h"

#include <QVariantList>
#include <QVariantMap>

namespace qmk::ui {

// The transformed value is declared as a list even though transformedValue hands back input of
// another kind as it came.
QMetaType MQTLayoutTransformer::transformedValueClass() const {
    return QMetaType::fromType<QVariantList>();
}

QVariant MQTLayoutTransformer::transformedValue(const QVariant& value) const {
    if (value.metaType().id() != QMetaType::QVariantList) {
        return value;
    }
    // This is a copy of the list, edited in place and returned, so the caller's value stays as it
    // was.
    QVariantList entries = value.toList();
    for (QVariant& entry : entries) {
        if (entry.metaType().id() != QMetaType::QVariantMap) {
            continue;
        }
        QVariantMap fields = entry.toMap();
        const std::optional<qint64> type = integerOf(fields.value("type"));
        const char* key = nullptr;
        // An entry without a readable type has an empty optional here, which equals neither
        // number, so it keeps its own name, as does a type such as 7.
        if (type == 3) {
            key = "IDS_MAIN_PRINTSETTINGS_INDEX_PATTERN_SETTINGS";
        } else if (type == 4) {
            key = "IDS_MAIN_PRINTSETTINGS_LAYOUT_MANAGEMENT";
        }
        if (key != nullptr) {
            fields.insert("name", QString::fromStdString(model::ResourceManager::getString(key)));
            entry = fields;
        }
    }
    return entries;
}

} // namespace qmk::ui
