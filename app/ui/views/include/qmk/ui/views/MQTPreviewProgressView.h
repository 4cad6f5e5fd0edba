// The preview canvas's view of a busy-animation item: one busy animation,
// 48 points square, kept centred on the item's point, shown at once while
// the item plays and animating half a second later. The canvas makes one
// per item and hands it the item's changes. Main thread only.
#pragma once

#include "qmk/ui/views/MQTPreviewProgressItem.h"

#include <QWidget>

#include <memory>

namespace qmk::ui {

class MQTProgressAnimationImageView;
class MQTTimerScheduler;

class MQTPreviewProgressView : public QWidget {
public:
    // Null for no item; otherwise a view made from it.
    static std::unique_ptr<MQTPreviewProgressView>
    previewProgressView(const MQTPreviewProgressItem* item, QWidget* parent = nullptr,
                        MQTTimerScheduler* scheduler = nullptr);

    // The animation hidden and playing the item's image, the view as large
    // as it, then the item's playing state, centre and order taken. The
    // scheduler must outlive the view.
    explicit MQTPreviewProgressView(const MQTPreviewProgressItem& item, QWidget* parent = nullptr,
                                    MQTTimerScheduler* scheduler = nullptr);

    // Playing shows this view and starts the animation after its delay;
    // not playing stops it and hides this view.
    void updateWithPlaying(bool playing);
    // Centres the view on the point; none does nothing.
    void updateWithCenter(const std::optional<QPointF>& center);

    // The frame's centre.
    QPointF center() const;
    // Keeps the size and moves the frame so that its centre is the point.
    void setCenter(const QPointF& center);

    int32_t zIndex() const { return zIndex_; }
    MQTProgressAnimationImageView& progressView() const { return *progressView_; }

private:
    MQTProgressAnimationImageView* progressView_;
    int32_t zIndex_ = 0;
};

} // namespace qmk::ui
