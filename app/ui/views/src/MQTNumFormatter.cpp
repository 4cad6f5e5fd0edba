// The filtering number field.
#include "qmk/ui/views/MQTNumFormatter.h"

#include "qmk/ui/views/MQTNumberExtension.h"
#include "qmk/ui/views/MQTStringExtension.h"
#include "qmk/ui/views/MQTValueTransformer.h"

namespace qmk::ui {

MQTNumFormatter::MQTNumFormatter(QObject* parent)
    : QValidator(parent)
    , decimalSeparator_(MQTNumberExtension::numberLocale().decimalPoint()) {
    setNumberOfDecimals(0);
}

void MQTNumFormatter::setNumberOfDecimals(int32_t decimals) {
    numberOfDecimals_ = decimals;
    const QString zero = numberToString(0.0);
    format_ = QString("%1;-%2").arg(zero, zero);
}

QString MQTNumFormatter::numberToString(double value) const {
    return MQTNumberExtension::stringValue(value, numberOfDecimals_);
}

QString MQTNumFormatter::stringForObjectValue(const QVariant& value) const {
    const std::optional<double> number = MQTValueTransformer::numberOf(value);
    return number ? numberToString(*number) : QString("");
}

std::optional<double> MQTNumFormatter::objectValueForString(const QString& text) const {
    return MQTNumberExtension::numberWithCurrentLocaleString(text);
}

QString MQTNumFormatter::editingStringForObjectValue(const QVariant& value) const {
    const QString editing = stringForObjectValue(value);
    const std::optional<double> number = MQTNumberExtension::numberWithCurrentLocaleString(editing);
    if (number && maximum_ && *number > *maximum_) {
        return numberToString(*maximum_);
    }
    if (number && minimum_ && *number < *minimum_) {
        return numberToString(*minimum_);
    }
    return editing;
}

QString MQTNumFormatter::validateString(const QString& entry) const {
    QString result;
    bool separatorSeen = false;
    qsizetype separatorAt = -1;
    for (qsizetype i = 0; i < entry.size();) {
        if (canInputNumChars_ == std::nullopt || canInputNumChars_->contains(entry.at(i))) {
            result.append(entry.at(i));
            ++i;
            continue;
        }
        if (numberOfDecimals_ != 0 && !decimalSeparator_.isEmpty() &&
            QStringView(entry).sliced(i).startsWith(decimalSeparator_)) {
            if (!separatorSeen) {
                separatorSeen = true;
                separatorAt = result.size();
                result.append(decimalSeparator_);
            }
            i += decimalSeparator_.size();
            continue;
        }
        ++i;
    }
    if (numberOfDecimals_ == 0) {
        return result;
    }
    if (!decimalSeparator_.isEmpty() && result.startsWith(decimalSeparator_)) {
        result.prepend(QChar(u'0'));
        if (separatorAt >= 0) {
            ++separatorAt;
        }
    }
    if (separatorSeen && numberOfDecimals_ > 0) {
        const qsizetype keep = separatorAt + decimalSeparator_.size() + numberOfDecimals_;
        if (result.size() > keep) {
            result.truncate(keep);
        }
    }
    return result;
}

QValidator::State MQTNumFormatter::validate(QString& input, int& pos) const {
    if (input.isEmpty()) {
        return Acceptable;
    }
    QString result = validateString(input);
    // The minus sign comes back in front where negative numbers are allowed
    // (once: an allowed "-" is already there).
    if (input.startsWith(u'-') && minimum_ && *minimum_ < 0.0 && !result.startsWith(u'-')) {
        result.prepend(u'-');
    }
    result = MQTStringExtension::stringAtLength(result, maxLength_);
    if (result == input) {
        return Acceptable;
    }
    input = result;
    pos = static_cast<int>(result.size());
    if (refused_) {
        refused_();
    }
    return Acceptable;
}

} // namespace qmk::ui
