// The canvas's view of one image item: the item's image cropped, fitted or
// filled into its destination, turned by quarter turns and drawn at the
// item's alpha inside its draw area and at the filter's outside alpha beyond
// it; a checkerboard while the item has no image (darkened while the image
// is being made), and the busy animation in its middle while the item works.
// It draws in the item's units through the canvas's transform shifted by its
// own position, so that the destination lands on its bounds. Each image
// becomes a QPixmap once. Main thread only.
#pragma once

#include "qmk/ui/views/MQTPreviewContentView.h"

#include <QPixmap>
#include <QRectF>
#include <QSizeF>

#include <memory>
#include <optional>

namespace qmk::view_model {
class OSImageData;
}

namespace qmk::ui {

class MQTKeyObserver;
class MQTPreviewImageViewDelegate;
class MQTProgressAnimationImageView;
class MQTTimerScheduler;
class QMKAffineTransformViewModel;
class QMKPreviewImageDrawViewModel;

class MQTPreviewImageView : public MQTPreviewContentView {
public:
    // Where the image goes: from which part of it (image pixels, top-left
    // origin; the whole image for an empty rectangle) into which rectangle
    // (the item's units, before the turn).
    struct DrawGeometry {
        QRectF source;
        QRectF drawn;
    };
    // The geometry of an image of the size for the item's source and
    // destination, turn and fit; none for an empty destination.
    static std::optional<DrawGeometry> drawGeometry(const QSizeF& imageSize, QRectF source,
                                                    const QRectF& destination, int rotate,
                                                    bool inscribed);

    // The scheduler (for the busy animation's delay) must outlive the view.
    explicit MQTPreviewImageView(const QRect& frame, QWidget* parent = nullptr,
                                 MQTTimerScheduler* scheduler = nullptr);
    ~MQTPreviewImageView() override;

    // Binds the view to the item (null for none) and the canvas's transform:
    // the previous item is no longer observed, the new one's request status
    // and progress flag are, and the busy animation follows.
    void setupWithViewModel(const std::shared_ptr<QMKPreviewImageDrawViewModel>& viewModel,
                            const std::shared_ptr<QMKAffineTransformViewModel>& affine);
    const std::shared_ptr<QMKPreviewImageDrawViewModel>& viewModel() const { return viewModel_; }
    const std::shared_ptr<QMKAffineTransformViewModel>& affine() const { return affine_; }

    // Held without ownership; the canvas outlives its item views.
    MQTPreviewImageViewDelegate* delegate() const { return delegate_; }
    void setDelegate(MQTPreviewImageViewDelegate* delegate) { delegate_ = delegate; }

    const QPixmap& tileEmptyImage() const { return tileEmptyImage_; }
    const QPixmap& tileLoadingImage() const { return tileLoadingImage_; }
    // The size of the item's image (points); empty without one.
    QSizeF imageSize();
    // Null until the first update of the progress.
    MQTProgressAnimationImageView* progressView() const { return progressView_; }

    // The busy animation centred, 48 points square, started after its delay
    // while the item works and stopped otherwise.
    void updateProgress();
    // Status 2: the delegate is told and the view repaints; others nothing.
    void updateImageIfNeeded();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createTileImage();
    void drawTileImage(QPainter& painter) const;
    void drawImage(QPainter& painter);
    const QPixmap& pixmapOf(const std::shared_ptr<view_model::OSImageData>& image);

    std::shared_ptr<QMKPreviewImageDrawViewModel> viewModel_;
    std::shared_ptr<QMKAffineTransformViewModel> affine_;
    MQTPreviewImageViewDelegate* delegate_ = nullptr;
    QPixmap tileEmptyImage_;
    QPixmap tileLoadingImage_;
    MQTProgressAnimationImageView* progressView_ = nullptr;
    MQTTimerScheduler* scheduler_;
    std::unique_ptr<MQTKeyObserver> observer_;
    std::weak_ptr<view_model::OSImageData> pixmapSource_;
    QPixmap pixmap_;
};

} // namespace qmk::ui
