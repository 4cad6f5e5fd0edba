/*
 * Shows a preview image cropped or fitted into a destination rectangle, with quarter turns, an
 * outer transform and separate opacities inside and outside a draw area. Key notifications from
 * the view model drive the progress indicator and, once the image is ready, the delegate call and
 * repaint. Painting picks between a checkerboard tile and the picture, whose placement comes from
 * a pure geometry step that works in unrotated source pixels and turned destination units. The
 * converted pixmap is shared by painting and size queries.
 */
#include "qmk/ui/views/MQTPreviewImageView.h"

#include "MQTKeyObserver.h"
#include "MQTPreviewItemDrawing.h"
#include "qmk/platform/qt/QMKOSImageDataConverter.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKDrawFilterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTPreviewImageViewDelegate.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace qmk::ui {

namespace {

constexpr int kImageTileSide = 12;
constexpr int kImageProgressSide = 48;

} // namespace

// Returns the source crop and the rectangle it lands on, or nullopt when either side would be
// degenerate. Inscribed mode keeps the whole source visible: 400x300 into 100x100 gives scale 4
// and a drawn area of 100x75, offset 12.5 down. Otherwise the source is cropped to fill the
// destination.
std::optional<MQTPreviewImageView::DrawGeometry>
MQTPreviewImageView::drawGeometry(const QSizeF& imageSize, QRectF source, const QRectF& destination,
                                  int rotate, bool inscribed) {
    // Written as negated comparisons so that NaN sizes are rejected along with zero and negative
    // ones.
    if (!(destination.width() > 0) || !(destination.height() > 0)) {
        return std::nullopt;
    }
    // The second modulo brings negative turns into 0..3, since C++ keeps the sign: -1 becomes 3.
    const int quarter = ((rotate % 4) + 4) % 4;
    const bool sideways = quarter == 1 || quarter == 3;
    const bool wholeImage = source.width() <= 0 || source.height() <= 0;
    double w = wholeImage ? imageSize.width() : source.width();
    double h = wholeImage ? imageSize.height() : source.height();
    if (wholeImage) {
        source = QRectF();
    }
    if (!inscribed) {
        // Height over width that the crop must have in source pixels; a sideways turn swaps the
        // destination's sides. For 400x300 into a 100x100 destination r is 1, and 400 exceeds the
        // height of 300, so the crop becomes 300x300 starting at x = 50.
        const double r = sideways ? destination.width() / destination.height()
                                  : destination.height() / destination.width();
        double cropWidth = w;
        double cropHeight = w * r;
        if (w * r > h) {
            cropWidth = h / r;
            cropHeight = h;
        }
        source = QRectF(source.x() + (w - cropWidth) / 2, source.y() + (h - cropHeight) / 2,
                        cropWidth, cropHeight);
        w = cropWidth;
        h = cropHeight;
    }
    const double turnedWidth = sideways ? h : w;
    const double turnedHeight = sideways ? w : h;
    const double sx = turnedWidth / destination.width();
    const double sy = turnedHeight / destination.height();
    // Source pixels per destination unit. The larger ratio makes both sides fit; after cropping
    // the two ratios agree apart from rounding.
    const double s = inscribed ? std::max(sx, sy) : std::min(sx, sy);
    if (!(s > 0)) {
        return std::nullopt;
    }
    const double drawnWidth = turnedWidth / s;
    const double drawnHeight = turnedHeight / s;
    const QRectF drawn(destination.x() + (destination.width() - drawnWidth) / 2,
                       destination.y() + (destination.height() - drawnHeight) / 2, drawnWidth,
                       drawnHeight);
    // A null source stands for the whole image here and is left for drawImage to expand.
    if (!source.isNull()) {
        if (source.x() + source.width() > imageSize.width()) {
            source.setWidth(imageSize.width() - source.x());
        }
        if (source.y() + source.height() > imageSize.height()) {
            source.setHeight(imageSize.height() - source.y());
        }
    }
    return DrawGeometry{source, drawn};
}

// The observer's callback captures this, and nothing is observed until setupWithViewModel supplies
// a view model.
MQTPreviewImageView::MQTPreviewImageView(const QRect& frame, QWidget* parent,
                                         MQTTimerScheduler* scheduler)
    : MQTPreviewContentView(parent)
    , scheduler_(scheduler)
    , observer_(std::make_unique<MQTKeyObserver>(
          std::vector<std::string>{"requestStatus", "isProgressing"}, [this](std::string_view key) {
              if (key == "isProgressing") {
                  updateProgress();
              } else if (key == "requestStatus") {
                  updateImageIfNeeded();
              }
          })) {
    setGeometry(frame);
    createTileImage();
}

// Defined where MQTKeyObserver is a complete type, which unique_ptr needs in order to delete it.
MQTPreviewImageView::~MQTPreviewImageView() = default;

void MQTPreviewImageView::setupWithViewModel(
    const std::shared_ptr<QMKPreviewImageDrawViewModel>& viewModel,
    const std::shared_ptr<QMKAffineTransformViewModel>& affine) {
    viewModel_ = viewModel;
    affine_ = affine;
    observer_->observe(viewModel_);
    updateProgress();
    update();
}

// Creates the indicator on first use, then recentres it on each call from the current widget size;
// a width of 100 puts it at x = 26.
void MQTPreviewImageView::updateProgress() {
    const QRect frame((width() - kImageProgressSide) / 2, (height() - kImageProgressSide) / 2,
                      kImageProgressSide, kImageProgressSide);
    if (!progressView_) {
        progressView_ =
            MQTProgressAnimationImageView::progressAnimationImageView(this, scheduler_).release();
        progressView_->setGeometry(frame);
        progressView_->hide();
    } else {
        progressView_->setGeometry(frame);
    }
    if (viewModel_ && viewModel_->isProgressing()) {
        progressView_->startDelay();
    } else {
        progressView_->stop();
    }
}

void MQTPreviewImageView::updateImageIfNeeded() {
    if (!viewModel_ || viewModel_->requestStatus() != 2) {
        return;
    }
    // The delegate hears about the image before the repaint is scheduled.
    if (delegate_) {
        delegate_->imageDidLoad(*this);
    }
    update();
}

void MQTPreviewImageView::createTileImage() {
    const int half = kImageTileSide / 2;
    QPixmap empty(kImageTileSide, kImageTileSide);
    {
        // The four squares cover every pixel, which matters because a new QPixmap starts
        // uninitialised. The inner scope ends the painter before the pixmap is read back.
        QPainter painter(&empty);
        painter.fillRect(0, 0, half, half, MQTTileViewDarkColor());
        painter.fillRect(half, half, half, half, MQTTileViewDarkColor());
        painter.fillRect(half, 0, half, half, MQTTileViewLightColor());
        painter.fillRect(0, half, half, half, MQTTileViewLightColor());
    }
    QImage loading = empty.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&loading);
        // SourceAtop keeps the tile's own alpha while the half-opaque black darkens its colours to
        // about half.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(loading.rect(), QColor::fromRgbF(0, 0, 0, 0.5f));
    }
    tileEmptyImage_ = empty;
    tileLoadingImage_ = QPixmap::fromImage(loading);
}

void MQTPreviewImageView::drawTileImage(QPainter& painter) const {
    // The inset leaves room for the border, which is centred on the rectangle's edge and would
    // otherwise be cut off by the widget.
    const QRectF tile = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.save();
    const bool loading = viewModel_ && viewModel_->requestStatus() == 1;
    painter.fillRect(tile, QBrush(loading ? tileLoadingImage_ : tileEmptyImage_));
    QPen pen(MQTTileViewBorderColor());
    pen.setWidthF(1.0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(tile);
    painter.restore();
}

// The returned reference is to the cached member, so a later call with another image changes what
// it shows. A failed conversion leaves a null pixmap and is tried again next time.
const QPixmap&
MQTPreviewImageView::pixmapOf(const std::shared_ptr<view_model::OSImageData>& image) {
    if (pixmapSource_.lock() != image || pixmap_.isNull()) {
        pixmap_ =
            QPixmap::fromImage(platform::QMKOSImageDataConverter::imageWithOSImageData(image));
        pixmapSource_ = image;
    }
    return pixmap_;
}

// Yields an invalid size when there is no image data; otherwise it may convert the image, filling
// the cache that painting uses.
QSizeF MQTPreviewImageView::imageSize() {
    if (!viewModel_ || !viewModel_->imageData()) {
        return QSizeF();
    }
    return pixmapOf(viewModel_->imageData()).deviceIndependentSize();
}

// Requires a view model with image data, which paintEvent checks first.
void MQTPreviewImageView::drawImage(QPainter& painter) {
    const auto image = viewModel_->imageData();
    const QPixmap& picture = pixmapOf(image);
    if (picture.isNull()) {
        return;
    }
    QRectF source;
    if (const auto& src = viewModel_->srcRect()) {
        source = QRectF(src->left(), src->top(), src->width(), src->height());
    }
    const QRectF destination = MQTPreviewItemDrawing::rectOf(viewModel_->dstRect());
    const QSizeF imageSize = picture.deviceIndependentSize();
    const auto geometry = drawGeometry(imageSize, source, destination, viewModel_->rotate(),
                                       viewModel_->isInscribed());
    if (!geometry) {
        return;
    }
    const QRectF from =
        geometry->source.isNull() ? QRectF(QPointF(0, 0), imageSize) : geometry->source;
    const QTransform t1 = MQTPreviewItemDrawing::transformOf(affine_, pos());
    QTransform t3;
    const int quarter = ((viewModel_->rotate() % 4) + 4) % 4;
    if (quarter != 0) {
        const QPointF centre = destination.center();
        t3.translate(centre.x(), centre.y());
        t3.rotate(90.0 * quarter);
        // The drawn rectangle already has turned proportions, so it is reshaped to the picture's
        // own before rotating. A 400x300 source inscribed in 100x100 is drawn as 75x100, scaled
        // here to 100x75, and the turn brings it back to 75x100.
        if (quarter == 1 || quarter == 3) {
            const double w = from.width();
            const double h = from.height();
            if (w > 0 && h > 0) {
                t3.scale(1, h / w);
                t3.scale(w / h, 1);
            }
        }
        t3.translate(-centre.x(), -centre.y());
    }
    const auto& filter = viewModel_->drawFilter();
    const double outside = filter ? filter->outsideAlpha() / 255.0 : 0.0;
    const QRectF drawArea =
        filter ? MQTPreviewItemDrawing::rectOf(filter->drawAreaRect()) : QRectF();

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Qt applies the left factor first, so the picture turns about the destination's centre before
    // the outer transform.
    painter.setWorldTransform(t3 * t1);
    MQTPreviewItemDrawing::drawCopy(painter, geometry->drawn, picture, from, outside);

    painter.setRenderHint(QPainter::Antialiasing, false);
    // The clip is fixed under the transform active when it is set. Using t1 alone keeps the draw
    // area from turning with the picture, and intersecting preserves any clip already on the
    // painter.
    painter.setWorldTransform(t1);
    painter.setClipRect(drawArea, Qt::IntersectClip);
    painter.setWorldTransform(t3 * t1);
    MQTPreviewItemDrawing::drawCopy(painter, geometry->drawn, picture, from,
                                    viewModel_->alpha() / 255.0);
    painter.restore();
}

void MQTPreviewImageView::paintEvent(QPaintEvent* event) {
    static_cast<void>(event);
    QPainter painter(this);
    prepareClip(painter);
    if (!viewModel_) {
        return;
    }
    const bool hidden = visibleRegion().isEmpty();
    // With clipping required, an entirely covered view paints nothing; without it, the tile is
    // drawn instead.
    if (needClip && hidden) {
        return;
    }
    if (hidden || !viewModel_->imageData()) {
        drawTileImage(painter);
    } else {
        drawImage(painter);
    }
}

} // namespace qmk::ui
