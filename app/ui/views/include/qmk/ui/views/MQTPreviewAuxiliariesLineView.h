// The canvas's view of one editing-aid line (a gallery-wrap frame line): the
// line between the item's points, solid or dashed (a dash first), never
// antialiased, kept to the view's visible part and interrupted inside the
// item's exclusion rectangles. The drawing on plain values serves the other
// previews too. Main thread only.
#pragma once

#include "qmk/ui/views/MQTPreviewContentView.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace qmk::ui {

class QMKExcludeAreaInfoViewModel;
class QMKLineDrawDoubleViewModel;

class MQTPreviewAuxiliariesLineView : public MQTPreviewContentView {
public:
    using MQTPreviewContentView::MQTPreviewContentView;

    // The line at the width and colour, dashed (dash, gap) from its start
    // when the dash length is above 0. With exclusion rectangles (an empty
    // list too) the clip becomes the draw rectangle less the rectangles,
    // replacing the clip in force; without, no clip is set. The painter's
    // state is left as it was.
    static void drawDashedLine(QPainter& painter, const QRectF& drawRect, const QPointF& start,
                               const QPointF& end, double lineWidth, const QColor& color,
                               double dashLength, double dashSpaceLength,
                               const std::optional<std::vector<QRectF>>& excludeAreas,
                               bool shouldAntialias);

    // The exclusion area's rectangles moved by minus the view's position;
    // empty for none.
    std::vector<QRectF>
    convertExcludeAreaInfo(const std::shared_ptr<QMKExcludeAreaInfoViewModel>& info) const;

    const std::shared_ptr<QMKLineDrawDoubleViewModel>& viewModel() const { return viewModel_; }
    void setViewModel(std::shared_ptr<QMKLineDrawDoubleViewModel> viewModel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<QMKLineDrawDoubleViewModel> viewModel_;
};

} // namespace qmk::ui
