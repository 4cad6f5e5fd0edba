/*
 * Draws one guide rectangle on the preview canvas, filled, outlined or both, with holes cut out of
 * it. The rectangle comes from the widget's own geometry, which the canvas sets, while colours,
 * line width and holes come from the view model. Holes arrive in canvas coordinates and are
 * shifted by the widget's position before they join the path.
 */
#include "qmk/ui/views/MQTPreviewAuxiliariesView.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"

#include "MQTPreviewItemDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <utility>

namespace qmk::ui {

void MQTPreviewAuxiliariesView::drawRect(QPainter& painter, const QRectF& rect,
                                         const std::optional<QColor>& fill, double lineWidth,
                                         const std::optional<QColor>& stroke,
                                         const std::optional<std::vector<QRectF>>& excludeAreas) {
    QPainterPath path;
    path.addRect(rect);
    if (excludeAreas) {
        // Odd-even filling makes a hole inside the rectangle count twice, so the fill skips it.
        path.setFillRule(Qt::OddEvenFill);
        for (const QRectF& hole : *excludeAreas) {
            path.addRect(hole);
        }
    }
    if (fill) {
        painter.fillPath(path, *fill);
    }
    if (stroke) {
        QPen pen(*stroke);
        pen.setWidthF(lineWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        // The stroke follows the whole path, so the edges of the holes are outlined too.
        painter.strokePath(path, pen);
    }
}

std::vector<QRectF> MQTPreviewAuxiliariesView::convertExcludeRects(
    const std::optional<std::vector<std::shared_ptr<QMKRectDoubleViewModel>>>& rects) const {
    std::vector<QRectF> converted;
    if (!rects) {
        return converted;
    }
    for (const auto& rect : *rects) {
        // Null entries are skipped, so the result can be shorter than the input.
        if (rect) {
            converted.emplace_back(rect->left() - x(), rect->top() - y(), rect->width(),
                                   rect->height());
        }
    }
    return converted;
}

void MQTPreviewAuxiliariesView::setViewModel(
    std::shared_ptr<QMKRectDrawDoubleViewModel> viewModel) {
    viewModel_ = std::move(viewModel);
    update();
}

void MQTPreviewAuxiliariesView::paintEvent(QPaintEvent* event) {
    static_cast<void>(event);
    QPainter painter(this);
    prepareClip(painter);
    if (!viewModel_ || visibleRegion().isEmpty()) {
        return;
    }
    const auto& exclude = viewModel_->excludeArea_gunit();
    // The optional is filled in both cases; with no exclude area it holds an empty list and the
    // path is the plain rectangle.
    const std::optional<std::vector<QRectF>> holes =
        exclude ? std::make_optional(convertExcludeRects(exclude->excludeRects()))
                : std::make_optional(std::vector<QRectF>{});
    // The canvas makes this widget one pixel larger on each side than the item. The inset takes
    // that back and leaves room for the outline.
    drawRect(painter, QRectF(rect()).adjusted(1, 1, -1, -1),
             MQTPreviewItemDrawing::colorOf(viewModel_->fill()), viewModel_->strokeThickness(),
             MQTPreviewItemDrawing::colorOf(viewModel_->stroke()), holes);
}

} // namespace qmk::ui
