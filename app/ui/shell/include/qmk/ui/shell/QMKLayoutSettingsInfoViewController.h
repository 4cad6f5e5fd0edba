// The preferences' layout-defaults page controller: the slot margin field
// ("slotMarginTextField") shows the page view model's "slotMargin" as a
// number (through the "100mmStringValueTransformer"), written with as many
// decimals as "numberOfDecimals" allows (its formatter, "slotMarginFormatter",
// follows the key, as few as it allows too); a text that is no number leaves
// the field empty. The field and its stepper ("slotMarginStepper", stepping
// by the view model's increment) keep within "minSlotMargin" and
// "maxSlotMargin", shown beside them ("slotMarginRangeLabel"). An edited or
// stepped margin is written back as the field's text: beyond the range it is
// held at the limit and "slotMarginMessageLabel" says so; letters or an
// empty field bring the margin held back.
#pragma once

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/shell/QMKLayoutSettingsInfoViewControllerBase.h"
#include "qmk/ui/views/MQTNumberFormatter.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <optional>
#include <string>

namespace qmk::ui {

class QMKLayoutSettingsInfoViewController : public QMKLayoutSettingsInfoViewControllerBase {
public:
    QMKLayoutSettingsInfoViewController();

    // Replacing an outlet moves its binding to the new one; null unbinds.
    void setSlotMarginFormatter(MQTNumberFormatter* formatter);
    void setSlotMarginStepper(QDoubleSpinBox* stepper);
    MQTNumberFormatter* slotMarginFormatter() const { return slotMarginFormatter_.data(); }
    QDoubleSpinBox* slotMarginStepper() const { return slotMarginStepper_.data(); }
    QLineEdit* slotMarginTextField() const { return slotMarginTextField_.data(); }

protected:
    void viewDidLoad() override;
    void representedObjectDidChange() override;

private:
    void showSlotMargin();
    void showSlotMarginRange();
    void writeSlotMargin(const QString& text);
    // A margin text of the view model as the number the field shows.
    static std::optional<double> slotMarginNumber(const std::optional<std::string>& text);

    QPointer<MQTNumberFormatter> slotMarginFormatter_;
    QPointer<QDoubleSpinBox> slotMarginStepper_;
    QPointer<QLineEdit> slotMarginTextField_;
    QPointer<QLabel> slotMarginRangeLabel_;
    QPointer<QLabel> slotMarginMessageLabel_;
    KeyPathBinding numberOfDecimals_;
    std::optional<double> slotMarginLowest_;
    std::optional<double> slotMarginHighest_;
    KeyPathBinding minSlotMargin_;
    KeyPathBinding maxSlotMargin_;
    KeyPathBinding increment_;
    KeyPathBinding slotMargin_;
};

} // namespace qmk::ui
