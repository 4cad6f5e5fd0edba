#include "qmk/ui/views/MQTEditPreviewView.h"

#include "qmk/platform/qt/QMKOSImageDataConverter.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKImageDrawViewModelBase.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/views/MQTAffineTransform.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"
#include "qmk/ui/views/QMKMakeMouseEventData.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace qmk::ui {

MQTEditPreviewView::MQTEditPreviewView(QWidget* parent, MQTTimerScheduler* scheduler)
    : MQTPreviewView(parent)
    , scheduler_(scheduler)
    , mouse_(std::make_unique<MQTEditPreviewMouse>(
          [this](MQTEditPreviewMouse::Command command, const QMKMouseEventData& record) {
              sendMouse(command, record);
          })) {}

MQTEditPreviewView::~MQTEditPreviewView() = default;

bool MQTEditPreviewView::setUpEditPreview() {
    if (setUp_) {
        return false;
    }
    setUp_ = true;
    loadCursors();
    mouseEventRectView_ = new QWidget(this);
    mouseEventRectView_->setGeometry(
        rect().adjusted(kDrawAreaMargin, kDrawAreaMargin, -kDrawAreaMargin, -kDrawAreaMargin));
    // Positions are only measured in it; the events stay this view's.
    mouseEventRectView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    progressView_ =
        MQTProgressAnimationImageView::progressAnimationImageView(this, scheduler_).release();
    progressView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    progressView_->hide();
    return true;
}

void MQTEditPreviewView::updateDrawArea() {
    if (const auto area = drawAreaViewModel()) {
        area->setLeft(0.0);
        area->setTop(0.0);
        area->setWidth(width() - 2 * kDrawAreaMargin);
        area->setHeight(height() - 2 * kDrawAreaMargin);
    }
    if (progressView_) {
        progressView_->move(static_cast<int>((width() - progressView_->width()) * 0.5),
                            static_cast<int>((height() - progressView_->height()) * 0.5));
    }
    update();
}

void MQTEditPreviewView::imageRequestChanged(const std::shared_ptr<QMKObjectViewModel>& imageDraw) {
    const auto image = std::dynamic_pointer_cast<QMKImageDrawViewModelBase>(imageDraw);
    if (progressView_) {
        if (image && image->requestStatus() == 1) {
            progressView_->start();
        } else {
            progressView_->stop();
        }
    }
    updateDrawArea();
}

void MQTEditPreviewView::drawImagesWithImage(QPainter& painter, const QImage& image,
                                             const QRectF& source, const QRectF& destination,
                                             int32_t rotateType, uint32_t alpha,
                                             const QTransform& transform, bool respectFlipped) {
    if (!painter.isActive() || image.isNull()) {
        return;
    }
    const int angle = angleForRotate(rotateType, true);
    const bool sideways = angle == 90 || angle == 270;
    const bool wholeImage = source.isEmpty();
    const QRectF from = wholeImage ? QRectF(QPointF(0, 0), QSizeF(image.size())) : source;
    double sw = from.width();
    double sh = from.height();
    if (sideways) {
        std::swap(sw, sh);
    }
    if (!(destination.width() > 0) || !(destination.height() > 0) || !(sw > 0) || !(sh > 0)) {
        return;
    }
    // The turned source fitted inside the destination, centred.
    const double m = std::max(sw / destination.width(), sh / destination.height());
    const double fw = sw / m;
    const double fh = sh / m;
    const QRectF target(destination.x() + (destination.width() - fw) / 2,
                        destination.y() + (destination.height() - fh) / 2, fw, fh);

    painter.save();
    painter.setWorldTransform(transform, true);
    if (angle != 0) {
        // The image, drawn into the target in its own orientation, squeezed
        // back to its own aspect and turned about the destination's centre.
        const QPointF centre = destination.center();
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(angleForRotate(rotateType, false));
        if (sideways) {
            turn.scale(1, sw / sh);
            turn.scale(sh / sw, 1);
        }
        turn.translate(-centre.x(), -centre.y());
        painter.setWorldTransform(turn, true);
    }
    if (!respectFlipped) {
        QTransform mirror;
        mirror.translate(0, target.center().y());
        mirror.scale(1, -1);
        mirror.translate(0, -target.center().y());
        painter.setWorldTransform(mirror, true);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Copy at a fraction: the target cleared, then the image over it.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(target, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(std::clamp(alpha / 255.0, 0.0, 1.0));
    painter.drawImage(target, image, from);
    painter.restore();
}

void MQTEditPreviewView::drawImageItem(QPainter& painter, const QMKImageDrawViewModelBase& item,
                                       const std::shared_ptr<QMKAffineTransformViewModel>& affine) {
    const QTransform transform =
        affine ? MQTAffineTransform::transformWithViewModel(affine->toNSAffineTransform())
               : QTransform();
    QRectF destination;
    if (const auto& dst = item.dstRect()) {
        const auto r = dst->NSRectValue();
        destination = QRectF(r.left, r.top, r.width, r.height);
    }
    drawImagesWithImage(painter,
                        platform::QMKOSImageDataConverter::imageWithOSImageData(item.imageData()),
                        QRectF(), destination, item.rotate(),
                        static_cast<uint32_t>(std::max(item.alpha(), 0)), transform, true);
}

bool MQTEditPreviewView::isDragging() const {
    return mouse_->isDragging();
}

void MQTEditPreviewView::resizeEvent(QResizeEvent* event) {
    MQTPreviewView::resizeEvent(event);
    if (mouseEventRectView_) {
        mouseEventRectView_->setGeometry(
            rect().adjusted(kDrawAreaMargin, kDrawAreaMargin, -kDrawAreaMargin, -kDrawAreaMargin));
    }
    if (setUp_) {
        updateDrawArea();
    }
}

void MQTEditPreviewView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (!mouseEventRectView_) {
        return;
    }
    mouse_->pressed(QMKMakeMouseEventData(*event, *mouseEventRectView_));
}

void MQTEditPreviewView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!mouseEventRectView_) {
        return;
    }
    mouse_->moved(QMKMakeMouseEventData(*event, *mouseEventRectView_),
                  event->buttons() != Qt::NoButton);
}

void MQTEditPreviewView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!mouseEventRectView_) {
        return;
    }
    mouse_->released(QMKMakeMouseEventData(*event, *mouseEventRectView_),
                     QRectF(rect()).contains(event->position()));
}

void MQTEditPreviewView::enterEvent(QEnterEvent* event) {
    MQTPreviewView::enterEvent(event);
    mouse_->entered();
}

void MQTEditPreviewView::leaveEvent(QEvent* event) {
    MQTPreviewView::leaveEvent(event);
    if (!mouseEventRectView_) {
        return;
    }
    mouse_->exited(QMKMakeMouseEventData(QEvent::Leave, QCursor::pos(), Qt::NoButton, Qt::NoButton,
                                         QGuiApplication::keyboardModifiers(),
                                         *mouseEventRectView_));
}

} // namespace qmk::ui
