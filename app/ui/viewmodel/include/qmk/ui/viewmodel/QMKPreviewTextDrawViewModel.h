// The preview's text item with the geometry its text view draws by: a text
// turned by three quarter turns is laid out from its far corner, so its box
// starts where a quarter turn's does.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/common/TextDrawGeometry.h"
#include "qmk/ui/viewmodel/QMKPreviewTextDrawViewModelBase.h"

#include <cstdint>

namespace qmk::ui {

class QMKPreviewTextDrawViewModel : public QMKPreviewTextDrawViewModelBase {
public:
    // gUnitRectFrom of dstRect (zeros without one) and rotate.
    common::RectValue<double> dstRectForGUnit() const;
    common::TextDrawAlignment NSTextAlignmentValueForAlignment() const;
    // 90, 180, 270 for rotate 1, 2, 3; 0.0 otherwise.
    double angleDegreesForRotate() const;

    static common::TextDrawAlignment NSTextAlignmentFromMQTTextAlignment(int32_t alignment);
    // 1 and 3: origin (x + w, y) with the sides swapped; any other value
    // keeps the rectangle.
    static common::RectValue<double> gUnitRectFrom(const common::RectValue<double>& rect,
                                                   int32_t rotate);
};

} // namespace qmk::ui
