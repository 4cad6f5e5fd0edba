// A text item with the turned text's geometry, computed on every read. The
// class members are the print drawing's conversions (TextDrawGeometry.h).
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/common/TextDrawGeometry.h"
#include "qmk/ui/viewmodel/QMKTextDrawViewModelBase.h"

#include <cstdint>

namespace qmk::ui {

class QMKTextDrawViewModel : public QMKTextDrawViewModelBase {
public:
    // The box of the turned text: gUnitRectFrom of dstRect (zeros without one)
    // and rotate.
    common::RectValue<double> dstRectForGUnit() const;
    common::TextDrawAlignment NSTextAlignmentValueForAlignment() const;
    double angleDegreesForRotate() const;

    // 90, 180, 270 for 1, 2, 3; 0.0 otherwise.
    static double angleDegreesFromRotate(int32_t rotate);
    // Right for 2, centred for 1, left otherwise.
    static common::TextDrawAlignment NSTextAlignmentFromMQTTextAlignment(int32_t alignment);
    // 1: origin (x + w, y); 3: origin (x, y + h); both swap the sides; any
    // other value keeps the rectangle.
    static common::RectValue<double> gUnitRectFrom(const common::RectValue<double>& rect,
                                                   int32_t rotate);
};

} // namespace qmk::ui
