// A value transformer: turns a view model's value into what a control shows
// and, where the control edits it, back. Pure functions of the value; the
// bindings find them by name in the registry (MQTValueTransformerRegistry).
#pragma once

#include <QMetaType>
#include <QVariant>

#include <optional>

namespace qmk::ui {

class MQTValueTransformer {
public:
    virtual ~MQTValueTransformer() = default;

    // The type of what transformedValue gives.
    virtual QMetaType transformedValueClass() const = 0;
    virtual bool allowsReverseTransformation() const = 0;

    // The control's value for the model's value; an invalid QVariant stands
    // for no value.
    virtual QVariant transformedValue(const QVariant& value) const = 0;
    // The model's value for the control's; the base gives no value (the
    // transformers that allow it override it).
    virtual QVariant reverseTransformedValue(const QVariant& value) const;

    // The value as a number when it holds one (an integer, a floating-point
    // number or a Boolean, never a text); nothing otherwise.
    static std::optional<double> numberOf(const QVariant& value);
    // The value as an integer when it holds a whole number.
    static std::optional<qint64> integerOf(const QVariant& value);
};

} // namespace qmk::ui
