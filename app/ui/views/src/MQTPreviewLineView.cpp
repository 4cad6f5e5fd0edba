/*
 * Paints one straight preview line in the stroke colour, or black without one. The model's two
 * points only decide whether anything is drawn; the ends themselves come from startPoint_ and
 * endPoint_.
 */
#include "qmk/ui/views/MQTPreviewLineView.h"
#include "qmk/ui/viewmodel/QMKPreviewLineDrawViewModel.h"

#include "MQTPreviewItemDrawing.h"

#include <QPainter>
#include <QPen>

#include <utility>

namespace qmk::ui {

void MQTPreviewLineView::setViewModel(std::shared_ptr<QMKPreviewLineDrawViewModel> viewModel) {
    viewModel_ = std::move(viewModel);
    update();
}

void MQTPreviewLineView::paintEvent(QPaintEvent* event) {
    static_cast<void>(event);
    QPainter painter(this);
    prepareClip(painter);
    if (!viewModel_ || !viewModel_->startPoint() || !viewModel_->endPoint()) {
        return;
    }
    // The ends are in the parent's coordinates while the painter starts at this widget's corner:
    // with the view at (100, 50), a start of (110, 60) is drawn at (10, 10).
    const QPointF offset = pos();
    QPen pen(MQTPreviewItemDrawing::colorOf(viewModel_->stroke()).value_or(QColor(Qt::black)));
    pen.setWidthF(lineWidth_);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(startPoint_ - offset, endPoint_ - offset);
}

} // namespace qmk::ui
