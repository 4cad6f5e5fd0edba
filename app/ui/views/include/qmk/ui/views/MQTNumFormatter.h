// A number field with a fixed number of decimals that filters what is typed:
// only the allowed characters and one decimal separator pass, a leading
// separator gets a "0" in front, decimals beyond the set number and
// characters beyond the length limit are cut. A QValidator: the field shows
// the filtered text in place of what was typed; an edit none of whose
// characters passes (a letter typed over the selected number) is refused and
// the field keeps its text. Numbers are written and read
// in the system locale's notation, without grouping.
#pragma once

#include <QString>
#include <QValidator>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>

namespace qmk::ui {

class MQTNumFormatter : public QValidator {
public:
    // Takes the system locale's decimal separator; no decimals, every
    // character allowed, the longest length (255), no bounds. Made with its
    // field as parent, it follows the field's text, so that it knows what
    // each edit typed.
    explicit MQTNumFormatter(QObject* parent = nullptr);

    int32_t numberOfDecimals() const { return numberOfDecimals_; }
    // Also sets the format, "0.00;-0.00" for 2 in a full-stop locale.
    void setNumberOfDecimals(int32_t decimals);
    // The positive and negative formats, as the field shows numbers.
    const QString& format() const { return format_; }
    // The characters that may be typed besides the separator; unset, every
    // character passes.
    void setCanInputNumChars(std::optional<QString> characters) {
        canInputNumChars_ = std::move(characters);
    }
    const std::optional<QString>& canInputNumChars() const { return canInputNumChars_; }
    // The most characters (as the user sees them) an entry may hold.
    void setMaxLength(uint8_t length) { maxLength_ = length; }
    uint8_t maxLength() const { return maxLength_; }
    void setMinimum(std::optional<double> minimum) { minimum_ = minimum; }
    void setMaximum(std::optional<double> maximum) { maximum_ = maximum; }
    std::optional<double> minimum() const { return minimum_; }
    std::optional<double> maximum() const { return maximum_; }
    const QString& decimalSeparator() const { return decimalSeparator_; }
    // Told when filtering changes an entry (a key refused, a decimal or a
    // character beyond the length cut), before the field shows the result;
    // an edit refused whole is told by the field's inputRejected.
    void setRefused(std::function<void()> refused) { refused_ = std::move(refused); }

    // The number with the set decimals (at least them, up to three).
    QString numberToString(double value) const;
    // numberToString of a number; "" for anything else.
    QString stringForObjectValue(const QVariant& value) const;
    // The text read in the locale's notation; no value when it is no number
    // (the parse itself never fails).
    std::optional<double> objectValueForString(const QString& text) const;
    // The text an edit starts from: the value, or the bound it lies beyond.
    QString editingStringForObjectValue(const QVariant& value) const;

    // The entry filtered; an entry that filtering changes is replaced by
    // the filtered text, the caret at its end, unless nothing that was typed
    // passes (the followed field's text and selection before the edit tell
    // what was):
    // then the entry is invalid and the field keeps its text.
    State validate(QString& input, int& pos) const override;
    // The characters of the entry that pass, with the decimals cut.
    QString validateString(const QString& entry) const;

private:
    // The entry as the field shows it: the characters that pass, the minus
    // sign where allowed, cut to the length.
    QString filtered(const QString& entry) const;
    // Whether the entry filters to what it filters to without the text the
    // edit typed (false when the field's text is not followed).
    bool addsNothing(const QString& input, int pos, const QString& result) const;

    int32_t numberOfDecimals_ = 0;
    QString format_;
    std::optional<QString> canInputNumChars_;
    uint8_t maxLength_ = UINT8_MAX;
    std::optional<double> minimum_;
    std::optional<double> maximum_;
    QString decimalSeparator_;
    std::function<void()> refused_;
    // The followed field's text before the edit, and where its selection
    // (or its caret) began.
    std::optional<QString> previous_;
    qsizetype editStart_ = 0;
};

} // namespace qmk::ui
