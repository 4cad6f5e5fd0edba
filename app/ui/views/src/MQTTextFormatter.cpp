// The length-limited text field.
#include "qmk/ui/views/MQTTextFormatter.h"

#include "qmk/ui/views/MQTStringExtension.h"

#include <QLineEdit>

#include <algorithm>

namespace qmk::ui {

MQTTextFormatter::MQTTextFormatter(QLineEdit* field)
    : QValidator(field)
    , previous_(field->text()) {
    field->setValidator(this);
    // The field's text after every change is the text the next edit starts
    // from (a refused edit changes nothing).
    QObject::connect(field, &QLineEdit::textChanged, this,
                     [this](const QString& text) { previous_ = text; });
}

QString MQTTextFormatter::stringForObjectValue(const QVariant& value) const {
    if (!value.isValid() || value.isNull()) {
        return QString("");
    }
    return value.toString();
}

QString MQTTextFormatter::editingStringForObjectValue(const QVariant& value) const {
    QString text = stringForObjectValue(value);
    if (!isTrimWhiteSpace_) {
        return text;
    }
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text.at(begin) == u' ' || text.at(begin) == u'\t')) {
        ++begin;
    }
    while (end > begin && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t')) {
        --end;
    }
    return text.mid(begin, end - begin);
}

bool MQTTextFormatter::isStringEqualOrShorterThanMax(const QString& text) const {
    if (maxLength_ == 0) {
        return true;
    }
    const qsizetype length = encoding_ == Utf8Bytes ? text.toUtf8().size() : text.size();
    return length <= maxLength_;
}

QValidator::State MQTTextFormatter::validate(QString& input, int& pos) const {
    if (isStringEqualOrShorterThanMax(input)) {
        return Acceptable;
    }
    if (!trimWhenTooLong_ || encoding_ != Utf16Units) {
        return Invalid;
    }
    // The edit replaced the selection [start, end) of the text before it
    // with the text up to the caret: what both share at their ends is kept.
    const QString& before = previous_;
    const qsizetype caret = std::clamp<qsizetype>(pos, 0, input.size());
    const qsizetype kept = input.size() - caret;
    if (kept > before.size()) {
        return Invalid;
    }
    const qsizetype end = before.size() - kept;
    qsizetype start = 0;
    while (start < caret && start < end && input.at(start) == before.at(start)) {
        ++start;
    }
    const QString inserted = input.mid(start, caret - start);
    const qsizetype excess = input.size() - maxLength_;
    const QString cut =
        MQTStringExtension::stringWithinUnits(inserted, static_cast<int>(inserted.size() - excess));
    QString result = before.left(start) + cut + before.mid(end);
    if (!isStringEqualOrShorterThanMax(result)) {
        // The text was too long before the edit already.
        return Invalid;
    }
    input = result;
    pos = static_cast<int>(start + cut.size());
    return Acceptable;
}

} // namespace qmk::ui
