// A text label of the pattern print sheet with what the preview draws it
// by, computed on every read and never announced: the box the text is laid
// out in before it is turned about the box's origin (in the unit of dstRect,
// millimetres), the paragraph alignment as the numbers of the text system
// (0 left, 1 right, 2 centred) and the angle of its rotation.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/ui/viewmodel/QMKPatternTextDrawViewModelBase.h"

#include <cstdint>

namespace qmk::ui {

class QMKPatternTextDrawViewModel : public QMKPatternTextDrawViewModelBase {
public:
    // The text drawing's gUnitRectFrom of dstRect (zeros without one) and
    // rotate: 1 gives origin (x + w, y), 3 origin (x, y + h), both with the
    // sides swapped; any other value keeps the rectangle.
    common::RectValue<double> dstRectForGUnit() const;
    // 0 left, 1 right, 2 centred: alignment 1 gives 2, 2 gives 1, any other 0.
    int64_t NSTextAlignmentValueForAlignment() const;
    // 90, 180, 270 for rotate 1, 2, 3; 0.0 otherwise.
    double angleDegreesForRotate() const;
};

} // namespace qmk::ui
