// A printer address field for IPv6, checked by character: hexadecimal digits
// in groups of at most four, at most seven colons. Nothing else is checked
// (not the number of groups, nor empty groups, nor the "::" short form).
#pragma once

#include <QString>
#include <QValidator>
#include <QVariant>

namespace qmk::ui {

class MQTIPv6Formatter : public QValidator {
public:
    explicit MQTIPv6Formatter(QObject* parent = nullptr)
        : QValidator(parent) {}

    // The value's text (a text, or a number's) when it passes; "" otherwise,
    // so that a stored address that fails shows an empty field.
    QString stringForObjectValue(const QVariant& value) const;
    // The text itself.
    QString objectValueForString(const QString& text) const { return text; }
    // An empty text passes.
    static bool testIPv6Address(const QString& text);

    // Acceptable or Invalid; the entry is never rewritten.
    State validate(QString& input, int& pos) const override;
};

} // namespace qmk::ui
