// Hundredths of a millimetre as millimetre text and back. The reverse reads
// the locale's notation, the one the forward writes, so that a shown value
// reads back unchanged under a decimal-comma locale too.
#include "qmk/ui/views/MQT100mmValueTransformer.h"

#include "qmk/ui/views/MQTNumberExtension.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace qmk::ui {
namespace {

// Half up, as the length fields always rounded; −0 becomes 0.
double roundHalfUpOf100mm(double value) {
    return std::floor(value + 0.5) + 0.0;
}

} // namespace

QMetaType MQT100mmValueTransformer::transformedValueClass() const {
    return QMetaType::fromType<QString>();
}

QVariant MQT100mmValueTransformer::transformedValue(const QVariant& value) const {
    const std::optional<double> hundredths = numberOf(value);
    if (!hundredths || !std::isfinite(*hundredths)) {
        return {};
    }
    return MQTNumberExtension::numberLocale().toString(roundHalfUpOf100mm(*hundredths) / 100.0, 'f',
                                                       2);
}

QVariant MQT100mmValueTransformer::reverseTransformedValue(const QVariant& value) const {
    std::optional<double> millimetres = numberOf(value);
    if (!millimetres && value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        millimetres = MQTNumberExtension::numberWithCurrentLocaleString(text);
        if (!millimetres) {
            // Text written with a full stop, as it was always read.
            bool ok = false;
            const double plain = QLocale::c().toDouble(text, &ok);
            if (ok) {
                millimetres = plain;
            }
        }
    }
    if (!millimetres || !std::isfinite(*millimetres)) {
        return QVariant::fromValue<qint64>(0);
    }
    constexpr double kLargest = 9.0e15;
    const double hundredths = roundHalfUpOf100mm(*millimetres * 100.0);
    if (std::fabs(hundredths) > kLargest) {
        return QVariant::fromValue<qint64>(0);
    }
    return QVariant::fromValue<qint64>(static_cast<qint64>(hundredths));
}

} // namespace qmk::ui
