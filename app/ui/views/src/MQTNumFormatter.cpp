// The filtering number field.
#include "qmk/ui/views/MQTNumFormatter.h"

#include "qmk/ui/views/MQTNumberExtension.h"
#include "qmk/ui/views/MQTStringExtension.h"
#include "qmk/ui/views/MQTValueTransformer.h"

#include <QLineEdit>

#include <algorithm>

namespace qmk::ui {

MQTNumFormatter::MQTNumFormatter(QObject* parent)
    : QValidator(parent)
    , decimalSeparator_(MQTNumberExtension::numberLocale().decimalPoint()) {
    setNumberOfDecimals(0);
    // The field's text and its selection (or caret) after every change are
    // where the next edit starts from (a refused edit changes nothing).
    if (auto* field = qobject_cast<QLineEdit*>(parent)) {
        const auto follow = [this, field] {
            previous_ = field->text();
            editStart_ =
                field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
        };
        follow();
        connect(field, &QLineEdit::textChanged, this, follow);
        connect(field, &QLineEdit::cursorPositionChanged, this, follow);
        connect(field, &QLineEdit::selectionChanged, this, follow);
    }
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

QString MQTNumFormatter::filtered(const QString& entry) const {
    QString result = validateString(entry);
    // The minus sign comes back in front where negative numbers are allowed
    // (once: an allowed "-" is already there).
    if (entry.startsWith(u'-') && minimum_ && *minimum_ < 0.0 && !result.startsWith(u'-')) {
        result.prepend(u'-');
    }
    return MQTStringExtension::stringAtLength(result, maxLength_);
}

bool MQTNumFormatter::addsNothing(const QString& input, int pos, const QString& result) const {
    if (!previous_) {
        return false;
    }
    // The edit replaced the text before it from the selection's start (or
    // the caret) with the text up to the caret; what follows is kept.
    const QString& before = *previous_;
    const qsizetype caret = std::clamp<qsizetype>(pos, 0, input.size());
    const qsizetype start = editStart_;
    if (start < 0 || start > caret || input.size() - caret > before.size() - start ||
        QStringView(input).left(start) != QStringView(before).left(start)) {
        return false;
    }
    // The entry without what was typed filters to the same text.
    return filtered(input.left(start) + input.mid(caret)) == result;
}

QValidator::State MQTNumFormatter::validate(QString& input, int& pos) const {
    if (input.isEmpty()) {
        return Acceptable;
    }
    const QString result = filtered(input);
    if (result == input) {
        return Acceptable;
    }
    // Nothing typed passes (a letter over the selected number): the key is
    // refused and the field keeps the text it had, the selection with it.
    if (addsNothing(input, pos, result)) {
        return Invalid;
    }
    input = result;
    pos = static_cast<int>(result.size());
    if (refused_) {
        refused_();
    }
    return Acceptable;
}

} // namespace qmk::ui
