// The rule every number field of the program follows when an edit ends: a
// number beyond the field's range is held at the limit, a text that is no
// number (letters, nothing at all) brings back the value the field showed
// before; the model is written only with the value the field then shows.
// Whenever the field shows something other than what was typed, or its
// filter refused a key (a letter, a digit too many), it says so:
// a note at the field (its tool tip, shown at once, and its accessible
// description) that stays until the next edit, and a line on the standard
// output for those who follow the program's run. Return or Enter on a text
// that is no number ends the edit in the field alone: the value comes back
// with its note, and the key presses no default button of the window, so
// that the photographer reads the note before anything takes the value.
// The rule is a child of its field; main thread only.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

namespace qmk::ui {

class MQTNumberFieldRule : public QObject {
public:
    // What an edit ended at.
    enum class Outcome {
        Taken,         // the number typed, within the range
        HeldAtMinimum, // below the range: the lowest value
        HeldAtMaximum, // beyond the range: the highest value
        PutBack,       // no number: the value shown before
    };
    struct Settled {
        Outcome outcome = Outcome::Taken;
        // The value the field shows; none for a text that is no number in a
        // field that showed none before.
        std::optional<double> value;
    };
    // The name of the dynamic property holding the field's note ("" for none).
    static constexpr const char* kNoteProperty = "mqtFieldNote";

    // Where a typed number ends: within the limits (either may be missing)
    // it is taken, beyond them held at the limit passed; no number brings the
    // last value back.
    static Settled settle(std::optional<double> typed, std::optional<double> minimum,
                          std::optional<double> maximum, std::optional<double> last);

    // The field's rule, made on the first call (the field owns it).
    static MQTNumberFieldRule* of(QLineEdit* field);
    // The rule of a field that has one; null otherwise.
    static const MQTNumberFieldRule* find(const QLineEdit* field);

    // The number a text of the field's reads as (the system locale's
    // notation); none for a text that is no number.
    static std::optional<double> numberOf(const QString& text);

    // The value the model holds for the field, which it shows while no
    // edit is under way; none for a field bound to nothing that is a number.
    using ModelValue = std::function<std::optional<double>()>;
    void setModelValue(ModelValue value) { modelValue_ = std::move(value); }
    std::optional<double> modelValue() const { return modelValue_ ? modelValue_() : std::nullopt; }
    // The field's limits as they are now (the model's may move: the paper).
    using Limits = std::function<std::pair<std::optional<double>, std::optional<double>>()>;
    void setLimits(Limits limits) { limits_ = std::move(limits); }
    // The smallest difference between two values the field can show (a
    // field of two decimals: 0.01); two values closer than half of it are
    // the same to the eye.
    void setResolution(double resolution) { resolution_ = resolution; }
    double resolution() const { return resolution_; }

    // The edit's end as the field's text reads now: the value settled
    // against the limits and the model's value.
    Settled settleTyped() const;
    // Tells what became of the text typed, by the text the field shows now
    // (the model may have corrected the value itself): a note where the two
    // differ (held at a limit, or, for a number within the limits, taken as
    // the value shown), none where the number typed is shown.
    void tell(const QString& typed);
    // The note the field shows ("" for none).
    QString note() const;
    // Whether the field shows the model's value (true for a field whose
    // model holds no number and that shows none).
    bool showsModelValue() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MQTNumberFieldRule(QLineEdit* field);
    void say(const QString& note);

    QLineEdit* field_;
    ModelValue modelValue_;
    Limits limits_;
    double resolution_ = 0.001;
    // A Return the field is handling on the rule's behalf.
    bool ending_ = false;
};

} // namespace qmk::ui
