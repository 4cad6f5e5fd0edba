// The preview's transform helpers on QTransform(m11, m12, m21, m22, dx, dy),
// the convention the print drawing uses: a point (x, y) maps to
// (x·m11 + y·m21 + dx, x·m12 + y·m22 + dy).
#pragma once

#include "qmk/common/IAffineTransform.h"

#include <QTransform>

namespace qmk::ui {

class MQTAffineTransform {
public:
    // The transform of the value's six numbers (its rotate type is not read).
    static QTransform transformWithViewModel(const common::IAffineTransform& value);

    // Translates by (x, y) turned by the quarter-turn index first: 0 (x, y),
    // 1 (y, −x), 2 (−x, −y), 3 (−y, x); any other index leaves the transform.
    static void translateBy(QTransform& transform, double x, double y, int angle);

    // Scales by (sx, sy), which leaves the translation; with applyOffset the
    // translation is scaled too, so that the whole mapping is.
    static void scaleBy(QTransform& transform, double sx, double sy, bool applyOffset);
};

} // namespace qmk::ui
