/*
 * Draws one guide line, dashed or solid, on the preview canvas, leaving out areas where it must
 * not show. The view model holds the ends and the holes in canvas coordinates, so painting
 * subtracts the widget's position from both before drawing. Holes are cut by a clip path, not by
 * splitting the line, which keeps the dash rhythm unbroken across them.
 */
#include "qmk/ui/views/MQTPreviewAuxiliariesLineView.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLineDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"

#include "MQTPreviewItemDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <utility>

namespace qmk::ui {

void MQTPreviewAuxiliariesLineView::drawDashedLine(
    QPainter& painter, const QRectF& drawRect, const QPointF& start, const QPointF& end,
    double lineWidth, const QColor& color, double dashLength, double dashSpaceLength,
    const std::optional<std::vector<QRectF>>& excludeAreas, bool shouldAntialias) {
    if (!painter.isActive()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, shouldAntialias);
    QPen pen(color);
    pen.setWidthF(lineWidth);
    // With a flat cap a dash ends at its exact length; a square or round cap would reach into the
    // gaps.
    pen.setCapStyle(Qt::FlatCap);
    if (dashLength > 0) {
        // Qt counts dashes in line widths.
        const double unit = lineWidth > 0 ? lineWidth : 1.0;
        // For a width of 2, a dash of 6 and a space of 4 give the pattern 3, 2. A width of zero or
        // less divides by 1, which avoids a division by zero.
        pen.setDashPattern({dashLength / unit, dashSpaceLength / unit});
        pen.setDashOffset(0);
    }
    if (excludeAreas) {
        QPainterPath clip;
        // Under the odd-even rule a point inside both drawRect and one hole is counted twice and
        // falls outside the clip, so the line is not drawn there.
        clip.setFillRule(Qt::OddEvenFill);
        clip.addRect(drawRect);
        for (const QRectF& hole : *excludeAreas) {
            clip.addRect(hole);
        }
        // ReplaceClip drops the region that prepareClip may have set. The caller has already cut
        // drawRect to the visible bounds, and restore brings the earlier clip back.
        painter.setClipPath(clip, Qt::ReplaceClip);
    }
    painter.setPen(pen);
    painter.drawLine(start, end);
    painter.restore();
}

std::vector<QRectF> MQTPreviewAuxiliariesLineView::convertExcludeAreaInfo(
    const std::shared_ptr<QMKExcludeAreaInfoViewModel>& info) const {
    std::vector<QRectF> converted;
    // No info gives an empty list, and the clip is then drawRect alone.
    if (!info) {
        return converted;
    }
    for (const auto& rect : info->NSRectValues()) {
        converted.emplace_back(rect.left - x(), rect.top - y(), rect.width, rect.height);
    }
    return converted;
}

void MQTPreviewAuxiliariesLineView::setViewModel(
    std::shared_ptr<QMKLineDrawDoubleViewModel> viewModel) {
    viewModel_ = std::move(viewModel);
    update();
}

void MQTPreviewAuxiliariesLineView::paintEvent(QPaintEvent* event) {
    static_cast<void>(event);
    QPainter painter(this);
    prepareClip(painter);
    // A line with one end missing is not drawn at all.
    if (!viewModel_ || !viewModel_->startPoint_gunit() || !viewModel_->endPoint_gunit()) {
        return;
    }
    // pos() is the widget's corner on the canvas: a start at (110, 50) in a widget placed at (100,
    // 40) is drawn at (10, 10).
    const QPointF offset = pos();
    const QPointF start(viewModel_->startPoint_gunit()->x(), viewModel_->startPoint_gunit()->y());
    const QPointF end(viewModel_->endPoint_gunit()->x(), viewModel_->endPoint_gunit()->y());
    const QRectF visible = visibleRegion().boundingRect();
    const QRectF drawRect = QRectF(rect()).intersected(visible);
    drawDashedLine(painter, drawRect, start - offset, end - offset, viewModel_->strokeThickness(),
                   MQTPreviewItemDrawing::colorOf(viewModel_->stroke()).value_or(QColor(Qt::black)),
                   viewModel_->dashLength_gunit(), viewModel_->dashSpace_gunit(),
                   convertExcludeAreaInfo(viewModel_->excludeAreas_gunit()), false);
}

} // namespace qmk::ui
