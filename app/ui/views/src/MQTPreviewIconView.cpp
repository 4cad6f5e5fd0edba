/*
 * Paints one icon stretched over the whole widget, with the opacity taken from its view model.
 * Image data is turned into a pixmap during painting and kept, so later repaints with the same
 * image object skip the conversion.
 */
#include "qmk/ui/views/MQTPreviewIconView.h"

#include "MQTPreviewItemDrawing.h"
#include "qmk/platform/qt/QMKOSImageDataConverter.h"
#include "qmk/ui/viewmodel/QMKIconDrawViewModel.h"

#include <QPainter>

#include <utility>

namespace qmk::ui {

void MQTPreviewIconView::setViewModel(std::shared_ptr<QMKIconDrawViewModel> viewModel) {
    viewModel_ = std::move(viewModel);
    update();
}

void MQTPreviewIconView::paintEvent(QPaintEvent* event) {
    static_cast<void>(event);
    QPainter painter(this);
    prepareClip(painter);
    if (!viewModel_ || !viewModel_->imageData()) {
        return;
    }
    const auto image = viewModel_->imageData();
    // A source that has been freed locks to null and cannot match the live image, so a new object
    // at a reused address is still converted.
    if (pixmapSource_.lock() != image || pixmap_.isNull()) {
        pixmap_ =
            QPixmap::fromImage(platform::QMKOSImageDataConverter::imageWithOSImageData(image));
        pixmapSource_ = image;
    }
    if (pixmap_.isNull()) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    MQTPreviewItemDrawing::drawCopy(painter, QRectF(rect()), pixmap_,
                                    QRectF(QPointF(0, 0), pixmap_.deviceIndependentSize()),
                                    viewModel_->alpha() / 255.0);
}

} // namespace qmk::ui
