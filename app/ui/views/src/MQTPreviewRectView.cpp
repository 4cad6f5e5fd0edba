/*
 * Fills and then outlines the widget's whole area, each step only when the view model gives its
 * colour. The size comes from the widget's geometry, not from the model.
 */
#include "qmk/ui/views/MQTPreviewRectView.h"
#include "qmk/ui/viewmodel/QMKPreviewRectDrawViewModel.h"

#include "MQTPreviewItemDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <utility>

namespace qmk::ui {

void MQTPreviewRectView::setViewModel(std::shared_ptr<QMKPreviewRectDrawViewModel> viewModel) {
    viewModel_ = std::move(viewModel);
    update();
}

void MQTPreviewRectView::paintEvent(QPaintEvent* event) {
    static_cast<void>(event);
    QPainter painter(this);
    prepareClip(painter);
    if (!viewModel_) {
        return;
    }
    QPainterPath path;
    path.addRect(QRectF(rect()));
    if (const auto fill = MQTPreviewItemDrawing::colorOf(viewModel_->fill())) {
        painter.fillPath(path, *fill);
    }
    if (const auto stroke = MQTPreviewItemDrawing::colorOf(viewModel_->stroke())) {
        QPen pen(*stroke);
        // The stroke is centred on the widget's edge, so the outer half falls outside and a
        // thickness of 4 shows as 2.
        pen.setWidthF(viewModel_->strokeThickness());
        // Miter joins keep the corners square; Qt's default join would bevel them.
        pen.setJoinStyle(Qt::MiterJoin);
        painter.strokePath(path, pen);
    }
}

} // namespace qmk::ui
