// The preferences' layout-defaults page controller: the slot margin field
// ("slotMarginTextField") shows the page view model's "slotMargin" as a
// number (through the "100mmStringValueTransformer"), written with as many
// decimals as "numberOfDecimals" allows (its formatter, "slotMarginFormatter",
// follows the key); a text that is no number leaves the field empty. The
// stepper ("slotMarginStepper") steps by the view model's increment. An
// edited or stepped margin is written back as the field's text.
#pragma once

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/shell/QMKLayoutSettingsInfoViewControllerBase.h"
#include "qmk/ui/views/MQTNumberFormatter.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>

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
    void writeSlotMargin(const QString& text);

    QPointer<MQTNumberFormatter> slotMarginFormatter_;
    QPointer<QDoubleSpinBox> slotMarginStepper_;
    QPointer<QLineEdit> slotMarginTextField_;
    KeyPathBinding numberOfDecimals_;
    KeyPathBinding increment_;
    KeyPathBinding slotMargin_;
};

} // namespace qmk::ui
