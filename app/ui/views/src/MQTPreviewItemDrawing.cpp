#include "MQTPreviewItemDrawing.h"

#include "qmk/ui/views/MQTAffineTransform.h"

#include <algorithm>

namespace qmk::ui {

std::optional<QColor>
MQTPreviewItemDrawing::colorOf(const std::shared_ptr<QMKRgbaColorViewModel>& color) {
    if (!color) {
        return std::nullopt;
    }
    const ColorComponents c = color->NSColorValue();
    return QColor::fromRgbF(static_cast<float>(std::clamp(c.red, 0.0, 1.0)),
                            static_cast<float>(std::clamp(c.green, 0.0, 1.0)),
                            static_cast<float>(std::clamp(c.blue, 0.0, 1.0)),
                            static_cast<float>(std::clamp(c.alpha, 0.0, 1.0)));
}

QRectF MQTPreviewItemDrawing::rectOf(const std::shared_ptr<QMKRectDoubleViewModel>& rect) {
    if (!rect) {
        return QRectF();
    }
    return QRectF(rect->left(), rect->top(), rect->width(), rect->height());
}

QTransform
MQTPreviewItemDrawing::transformOf(const std::shared_ptr<QMKAffineTransformViewModel>& affine,
                                   const QPoint& viewPosition) {
    const QTransform shift = QTransform::fromTranslate(-viewPosition.x(), -viewPosition.y());
    if (!affine) {
        return shift;
    }
    return MQTAffineTransform::transformWithViewModel(affine->toNSAffineTransform()) * shift;
}

void MQTPreviewItemDrawing::drawCopy(QPainter& painter, const QRectF& target,
                                     const QPixmap& picture, const QRectF& source,
                                     double fraction) {
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(target, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(std::clamp(fraction, 0.0, 1.0));
    painter.drawPixmap(target, picture, source);
    painter.restore();
}

} // namespace qmk::ui
