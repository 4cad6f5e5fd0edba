// The canvas's view of one editing-aid rectangle (the paper outline, a
// selected slot's knobs): the item's rectangle, which is the view's bounds
// less 1 point on every side, filled and outlined with holes left where its
// exclusion rectangles lie. The drawing on plain values serves the other
// previews too. Main thread only.
#pragma once

#include "qmk/ui/views/MQTPreviewContentView.h"

#include <QColor>
#include <QRectF>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace qmk::ui {

class QMKRectDoubleViewModel;
class QMKRectDrawDoubleViewModel;

class MQTPreviewAuxiliariesView : public MQTPreviewContentView {
public:
    using MQTPreviewContentView::MQTPreviewContentView;

    // The rectangle filled and outlined (either colour may be absent). With
    // exclusion rectangles (an empty list too) the path takes the even-odd
    // rule with each rectangle as a further subpath: the holes stay
    // unpainted, a part sticking out is painted, and every subpath is
    // outlined.
    static void drawRect(QPainter& painter, const QRectF& rect, const std::optional<QColor>& fill,
                         double lineWidth, const std::optional<QColor>& stroke,
                         const std::optional<std::vector<QRectF>>& excludeAreas);

    // The rectangles in this view's coordinates (each moved by minus the
    // view's position); empty for none.
    std::vector<QRectF> convertExcludeRects(
        const std::optional<std::vector<std::shared_ptr<QMKRectDoubleViewModel>>>& rects) const;

    const std::shared_ptr<QMKRectDrawDoubleViewModel>& viewModel() const { return viewModel_; }
    void setViewModel(std::shared_ptr<QMKRectDrawDoubleViewModel> viewModel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<QMKRectDrawDoubleViewModel> viewModel_;
};

} // namespace qmk::ui
