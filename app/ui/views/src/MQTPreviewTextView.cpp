/*
 * Draws one text item, with its turn and the canvas transform, into its own widget. The setters
 * store the model and the affine and ask for a repaint; paintEvent works out the text box and the
 * transform anew each time.
 */
#include "qmk/ui/views/MQTPreviewTextView.h"

#include "MQTPreviewItemDrawing.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewTextDrawViewModel.h"
#include "qmk/ui/views/MQTStringExtension.h"

#include <QPainter>

#include <utility>

namespace qmk::ui {

// Uses the same lookup as textBoxOf, so the font returned here is the one painted.
std::optional<QFont> MQTPreviewTextView::getFont(const QMKPreviewTextDrawViewModel& item) {
    return MQTPreviewItemDrawing::fontOf(item);
}

void MQTPreviewTextView::setViewModel(std::shared_ptr<QMKPreviewTextDrawViewModel> viewModel) {
    viewModel_ = std::move(viewModel);
    update();
}

void MQTPreviewTextView::setAffine(std::shared_ptr<QMKAffineTransformViewModel> affine) {
    affine_ = std::move(affine);
    update();
}

void MQTPreviewTextView::paintEvent(QPaintEvent* event) {
    static_cast<void>(event);
    QPainter painter(this);
    prepareClip(painter);
    // An empty visible region means nothing would reach the screen, so the layout work is skipped.
    if (!viewModel_ || visibleRegion().isEmpty()) {
        return;
    }
    const auto box = MQTPreviewItemDrawing::textBoxOf(*viewModel_);
    if (!box) {
        return;
    }
    // The box is in the items' units; this maps it into the widget. Without an affine the shift by
    // the view's position still applies.
    const QTransform transform = MQTPreviewItemDrawing::transformOf(affine_, pos());
    MQTStringExtension::drawInPreviewTextWithRect(box->text, &painter, box->rect, box->angleDegrees,
                                                  box->font, box->alignment, box->color, true,
                                                  std::nullopt, true, transform);
}

} // namespace qmk::ui
