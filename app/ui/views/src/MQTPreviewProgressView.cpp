// The canvas's busy-animation item view.
#include "qmk/ui/views/MQTPreviewProgressView.h"

#include "qmk/ui/views/MQTProgressAnimationImageView.h"

#include <cmath>

namespace qmk::ui {

std::unique_ptr<MQTPreviewProgressView>
MQTPreviewProgressView::previewProgressView(const MQTPreviewProgressItem* item, QWidget* parent,
                                            MQTTimerScheduler* scheduler) {
    // No item gives no view, so the caller must check the result.
    if (item == nullptr) {
        return nullptr;
    }
    return std::make_unique<MQTPreviewProgressView>(*item, parent, scheduler);
}

MQTPreviewProgressView::MQTPreviewProgressView(const MQTPreviewProgressItem& item, QWidget* parent,
                                               MQTTimerScheduler* scheduler)
    : QWidget(parent) {
    // Owned by this view as its child.
    progressView_ =
        MQTProgressAnimationImageView::progressAnimationImageView(this, scheduler).release();
    // Hidden until its delayed start shows it; otherwise it would appear together with this view.
    progressView_->hide();
    // An empty key keeps the default animation that the child's constructor loaded.
    if (!item.resourceKey.isEmpty()) {
        progressView_->setAnimationImage(item.resourceKey);
    }
    // The size must be set before the centre, as setCenter works out the origin from it: 48 by 48
    // around (100, 100) puts the origin at (76, 76).
    setGeometry(progressView_->geometry());
    updateWithPlaying(item.isPlaying);
    updateWithCenter(item.dstCenterPoint);
    zIndex_ = item.zIndex;
}

void MQTPreviewProgressView::updateWithPlaying(bool playing) {
    if (playing) {
        progressView_->startDelay();
        // This view shows at once, but the child stays hidden until its delay has passed.
        show();
    } else {
        progressView_->stop();
        hide();
    }
}

void MQTPreviewProgressView::updateWithCenter(const std::optional<QPointF>& center) {
    // Without a centre the view stays where it is.
    if (center) {
        setCenter(*center);
    }
}

QPointF MQTPreviewProgressView::center() const {
    // May differ slightly from the centre last set, because the origin was rounded: 100.3 at width
    // 48 reads back as 100.
    return QPointF(x() + width() / 2.0, y() + height() / 2.0);
}

void MQTPreviewProgressView::setCenter(const QPointF& center) {
    // Frames are whole points on Qt's widgets: the origin is rounded.
    move(static_cast<int>(std::lround(center.x() - width() / 2.0)),
         static_cast<int>(std::lround(center.y() - height() / 2.0)));
}

} // namespace qmk::ui
