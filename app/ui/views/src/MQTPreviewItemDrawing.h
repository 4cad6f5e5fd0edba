// What the canvas's item views share when they draw: the items' colours and
// rectangles as Qt's, the items' transform shifted by a view's position, and
// the copy of a picture at a fraction (the rectangle cleared, then the
// picture drawn over it at that opacity).
#pragma once

#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <optional>

namespace qmk::ui {

class MQTPreviewItemDrawing {
public:
    // None for no colour; each channel of 0 to 255 divided by 255.
    static std::optional<QColor> colorOf(const std::shared_ptr<QMKRgbaColorViewModel>& color);
    // The zero rectangle for none.
    static QRectF rectOf(const std::shared_ptr<QMKRectDoubleViewModel>& rect);
    // The transform of the items' units followed by the shift by minus the
    // view's position; the shift alone without a transform.
    static QTransform transformOf(const std::shared_ptr<QMKAffineTransformViewModel>& affine,
                                  const QPoint& viewPosition);
    // Clears the target (in the painter's coordinates, inside its clip), then
    // draws the part of the picture into it at the fraction.
    static void drawCopy(QPainter& painter, const QRectF& target, const QPixmap& picture,
                         const QRectF& source, double fraction);
};

} // namespace qmk::ui
