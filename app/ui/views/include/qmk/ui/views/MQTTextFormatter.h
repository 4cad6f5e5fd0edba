// A text field with a length limit. An edit that makes the text too long is
// cut down to the limit (the inserted text loses its end, never half a
// character) or, when counting bytes or not trimming, refused. A QValidator
// attached to its field, whose text before each edit it follows.
#pragma once

#include <QString>
#include <QValidator>
#include <QVariant>

#include <cstdint>

class QLineEdit;

namespace qmk::ui {

class MQTTextFormatter : public QValidator {
public:
    enum Encoding : int {
        // Length in UTF-16 code units.
        Utf16Units = 0,
        // Length in bytes of UTF-8.
        Utf8Bytes = 1,
    };

    // Becomes the field's validator and a child of it; trims, counts UTF-16
    // units, no limit.
    explicit MQTTextFormatter(QLineEdit* field);

    // The most characters or bytes; 0 is no limit.
    void setMaxLength(uint8_t length) { maxLength_ = length; }
    uint8_t maxLength() const { return maxLength_; }
    void setEncoding(int encoding) { encoding_ = encoding; }
    int encoding() const { return encoding_; }
    void setTrimWhenTooLong(bool trim) { trimWhenTooLong_ = trim; }
    bool trimWhenTooLong() const { return trimWhenTooLong_; }
    void setTrimWhiteSpace(bool trim) { isTrimWhiteSpace_ = trim; }
    bool isTrimWhiteSpace() const { return isTrimWhiteSpace_; }

    // "" for no value, else the value's text.
    QString stringForObjectValue(const QVariant& value) const;
    // The text itself.
    QString objectValueForString(const QString& text) const { return text; }
    // The value's text, spaces and tabs stripped from both ends when asked.
    QString editingStringForObjectValue(const QVariant& value) const;
    // True without a limit, else when the length by the encoding is within it.
    bool isStringEqualOrShorterThanMax(const QString& text) const;

    State validate(QString& input, int& pos) const override;

private:
    QString previous_;
    uint8_t maxLength_ = 0;
    int encoding_ = Utf16Units;
    bool trimWhenTooLong_ = true;
    bool isTrimWhiteSpace_ = false;
};

} // namespace qmk::ui
