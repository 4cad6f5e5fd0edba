#include "qmk/ui/shell/QMKLayoutSettingsInfoViewController.h"

#include "qmk/ui/binding/PresentationErrorGuard.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsInfoViewModel.h"
#include "qmk/ui/views/MQTNumberFormatter.h"
#include "qmk/ui/views/MQTValueTransformer.h"
#include "qmk/ui/views/MQTValueTransformerRegistry.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace qmk::ui {

QMKLayoutSettingsInfoViewController::QMKLayoutSettingsInfoViewController()
    : numberOfDecimals_("numberOfDecimals",
                        [this](const std::any& value) {
                            const auto* decimals = std::any_cast<int32_t>(&value);
                            if (slotMarginFormatter_ && decimals) {
                                slotMarginFormatter_->setMaximumFractionDigits(*decimals);
                            }
                            if (slotMarginStepper_ && decimals) {
                                const QSignalBlocker quiet(slotMarginStepper_.data());
                                slotMarginStepper_->setDecimals(*decimals);
                            }
                            showSlotMargin();
                        })
    , increment_("incrementConstant",
                 [this](const std::any&) {
                     const auto viewModel = layoutSettingsInfo();
                     if (slotMarginStepper_ && viewModel) {
                         slotMarginStepper_->setSingleStep(viewModel->increment());
                     }
                 })
    , slotMargin_("slotMargin", [this](const std::any&) { showSlotMargin(); }) {}

void QMKLayoutSettingsInfoViewController::setSlotMarginFormatter(MQTNumberFormatter* formatter) {
    if (slotMarginFormatter_ == formatter) {
        return;
    }
    numberOfDecimals_.setRoot(nullptr);
    slotMarginFormatter_ = formatter;
    if (formatter) {
        numberOfDecimals_.setRoot(representedObject());
    }
}

void QMKLayoutSettingsInfoViewController::setSlotMarginStepper(QDoubleSpinBox* stepper) {
    if (slotMarginStepper_ == stepper) {
        return;
    }
    if (slotMarginStepper_) {
        QObject::disconnect(slotMarginStepper_.data(), nullptr, this, nullptr);
    }
    increment_.setRoot(nullptr);
    slotMarginStepper_ = stepper;
    if (!stepper) {
        return;
    }
    stepper->setRange(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    QObject::connect(stepper, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        const QString text = slotMarginFormatter_
                                 ? slotMarginFormatter_->stringForObjectValue(value)
                                 : QString::number(value);
        writeSlotMargin(text);
    });
    increment_.setRoot(representedObject());
}

void QMKLayoutSettingsInfoViewController::viewDidLoad() {
    QMKLayoutSettingsInfoViewControllerBase::viewDidLoad();
    QWidget* root = view();
    slotMarginTextField_ = UiFactory::outlet<QLineEdit>(root, "slotMarginTextField");
    if (slotMarginTextField_) {
        auto* formatter = new MQTNumberFormatter(slotMarginTextField_.data());
        formatter->setObjectName(QStringLiteral("slotMarginFormatter"));
        slotMarginTextField_->setValidator(formatter);
        setSlotMarginFormatter(formatter);
        QObject::connect(slotMarginTextField_.data(), &QLineEdit::editingFinished, this,
                         [this] { writeSlotMargin(slotMarginTextField_->text()); });
    }
    setSlotMarginStepper(UiFactory::outlet<QDoubleSpinBox>(root, "slotMarginStepper"));
    slotMargin_.setRoot(representedObject());
}

void QMKLayoutSettingsInfoViewController::representedObjectDidChange() {
    const auto viewModel = representedObject();
    numberOfDecimals_.setRoot(slotMarginFormatter_ ? viewModel : nullptr);
    increment_.setRoot(slotMarginStepper_ ? viewModel : nullptr);
    slotMargin_.setRoot(slotMarginTextField_ ? viewModel : nullptr);
}

void QMKLayoutSettingsInfoViewController::showSlotMargin() {
    if (!slotMarginTextField_) {
        return;
    }
    const auto viewModel = layoutSettingsInfo();
    const auto transformer =
        MQTValueTransformerRegistry::shared().valueTransformer("100mmStringValueTransformer");
    QVariant number;
    if (viewModel && transformer && viewModel->slotMargin()) {
        number = transformer->transformedValue(QString::fromStdString(*viewModel->slotMargin()));
    }
    const QSignalBlocker quiet(slotMarginTextField_.data());
    if (!number.isValid()) {
        slotMarginTextField_->clear();
        return;
    }
    slotMarginTextField_->setText(slotMarginFormatter_
                                      ? slotMarginFormatter_->stringForObjectValue(number)
                                      : number.toString());
    if (slotMarginStepper_) {
        const QSignalBlocker still(slotMarginStepper_.data());
        slotMarginStepper_->setValue(number.toDouble());
    }
}

void QMKLayoutSettingsInfoViewController::writeSlotMargin(const QString& text) {
    const auto viewModel = layoutSettingsInfo();
    if (!viewModel) {
        return;
    }
    runAction([&] { viewModel->setSlotMargin(text.toStdString()); });
    showSlotMargin();
}

} // namespace qmk::ui
