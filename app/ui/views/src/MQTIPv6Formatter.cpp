// The IPv6 address field.
#include "qmk/ui/views/MQTIPv6Formatter.h"

#include "qmk/ui/views/MQTValueTransformer.h"

namespace qmk::ui {

QString MQTIPv6Formatter::stringForObjectValue(const QVariant& value) const {
    QString text;
    if (value.metaType().id() == QMetaType::QString) {
        text = value.toString();
    } else if (MQTValueTransformer::numberOf(value)) {
        text = value.toString();
    } else {
        return QString("");
    }
    return testIPv6Address(text) ? text : QString("");
}

bool MQTIPv6Formatter::testIPv6Address(const QString& text) {
    constexpr int kMostColons = 7;
    constexpr int kMostGroupDigits = 4;
    int colons = 0;
    int groupDigits = 0;
    for (const QChar c : text) {
        if (c == u':') {
            if (++colons > kMostColons) {
                return false;
            }
            groupDigits = 0;
            continue;
        }
        const bool hex =
            (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!hex || ++groupDigits > kMostGroupDigits) {
            return false;
        }
    }
    return true;
}

QValidator::State MQTIPv6Formatter::validate(QString& input, int& /*pos*/) const {
    return testIPv6Address(input) ? Acceptable : Invalid;
}

} // namespace qmk::ui
