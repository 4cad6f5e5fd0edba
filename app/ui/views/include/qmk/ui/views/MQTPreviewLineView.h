// The canvas's view of one line item: a line of the item's colour from the
// start to the end point the canvas placed (canvas points) at the width it
// gave. Nothing without an item or while the item lacks an end point.
// Main thread only.
#pragma once

#include "qmk/ui/views/MQTPreviewContentView.h"

#include <QPointF>

#include <memory>

namespace qmk::ui {

class QMKPreviewLineDrawViewModel;

class MQTPreviewLineView : public MQTPreviewContentView {
public:
    using MQTPreviewContentView::MQTPreviewContentView;

    const std::shared_ptr<QMKPreviewLineDrawViewModel>& viewModel() const { return viewModel_; }
    void setViewModel(std::shared_ptr<QMKPreviewLineDrawViewModel> viewModel);
    QPointF startPoint() const { return startPoint_; }
    void setStartPoint(const QPointF& point) { startPoint_ = point; }
    QPointF endPoint() const { return endPoint_; }
    void setEndPoint(const QPointF& point) { endPoint_ = point; }
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width) { lineWidth_ = width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<QMKPreviewLineDrawViewModel> viewModel_;
    QPointF startPoint_;
    QPointF endPoint_;
    double lineWidth_ = 0;
};

} // namespace qmk::ui
