// The transform helpers.
#include "qmk/ui/views/MQTAffineTransform.h"

namespace qmk::ui {

QTransform MQTAffineTransform::transformWithViewModel(const common::IAffineTransform& value) {
    return QTransform(value.getM11(), value.getM12(), value.getM21(), value.getM22(),
                      value.getOffsetX(), value.getOffsetY());
}

// Turns the offset back by angle quarter turns before applying it in the transform's own axes.
// After rotate(90), angle 1 with (10, 3) translates by (3, -10), which moves the result by (10,
// 3). Other angles change nothing.
void MQTAffineTransform::translateBy(QTransform& transform, double x, double y, int angle) {
    switch (angle) {
    case 0:
        transform.translate(x, y);
        break;
    case 1:
        transform.translate(y, -x);
        break;
    case 2:
        transform.translate(-x, -y);
        break;
    case 3:
        transform.translate(-y, x);
        break;
    default:
        break;
    }
}

void MQTAffineTransform::scaleBy(QTransform& transform, double sx, double sy, bool applyOffset) {
    transform.scale(sx, sy);
    // scale() leaves the offset alone; here it is multiplied too, so dx 10 with sx 2 becomes 20.
    if (applyOffset) {
        const QTransform& t = transform;
        transform.setMatrix(t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.dx() * sx,
                            t.dy() * sy, t.m33());
    }
}

} // namespace qmk::ui
