/*
 * Converts view-model values into the Qt types the preview painters use, with a defined result for
 * a missing colour, rectangle, transform or font. The conversions keep no state, so a caller may
 * ask again at each paint and get the model's current values. Only drawCopy touches a painter, and
 * it puts the painter's state back when it is done.
 */
#include "MQTPreviewItemDrawing.h"

#include "qmk/ui/views/MQTAffineTransform.h"
#include "qmk/ui/views/MQTFontExtension.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>

namespace qmk::ui {

std::optional<QColor>
MQTPreviewItemDrawing::colorOf(const std::shared_ptr<QMKRgbaColorViewModel>& color) {
    if (!color) {
        return std::nullopt;
    }
    // Components are clamped because fromRgbF expects 0 to 1; a stray 1.2 becomes 1.0.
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
    // Qt applies the left factor first, so the shift is in view points. With a scale of 2 and the
    // view at x 10, item x 30 goes to 60, then 50; swapped factors would give 40.
    return MQTAffineTransform::transformWithViewModel(affine->toNSAffineTransform()) * shift;
}

void MQTPreviewItemDrawing::drawCopy(QPainter& painter, const QRectF& target,
                                     const QPixmap& picture, const QRectF& source,
                                     double fraction) {
    painter.save();
    // Clear mode erases to transparent whatever the brush colour, so the black has no effect. The
    // mode must go back to SourceOver before the picture is drawn, and the opacity is set only
    // after the clear so that the old pixels go completely.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(target, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(std::clamp(fraction, 0.0, 1.0));
    painter.drawPixmap(target, picture, source);
    painter.restore();
}

std::optional<QFont> MQTPreviewItemDrawing::fontOf(const QString& name, double size,
                                                   bool isFontFamily, bool isBold, bool isItalic) {
    if (isFontFamily) {
        QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        if (size > 0) {
            system.setPointSizeF(size);
        }
        return MQTFontExtension::fontWithBold(isBold, isItalic, name, 5, size, system);
    }
    if (name.isEmpty()) {
        return std::nullopt;
    }
    QFont font(name);
    if (size > 0) {
        font.setPointSizeF(size);
    }
    // QFont takes an unknown name and quietly substitutes another font, so the resolved family is
    // checked. The installed list is a second chance for a name that resolves to a differently
    // named family.
    const QFontInfo info(font);
    if (info.family().compare(name, Qt::CaseInsensitive) != 0 &&
        !QFontDatabase::families().contains(name, Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    return font;
}

Qt::Alignment MQTPreviewItemDrawing::alignmentOf(int32_t alignment) {
    if (alignment == 1) {
        return Qt::AlignHCenter;
    }
    if (alignment == 2) {
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

} // namespace qmk::ui
